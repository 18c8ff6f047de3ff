/*
 * Checks how translation requests are built and signed, first against digests made by the openssl
 * program and then against the local service. The client takes its host and account from a
 * settings resource, posts JSON, and hands the reply's text to a callback while the test steps the
 * engine. The tests then point its public fields at a loopback server or change the account.
 */
#include "app/serve/local_server.h"
#include "app/serve/translation_side.h"
#include "engine/assets/builtin_resources.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "platform/translation_client.h"
#include "support/engine_test.h"
#include "support/framework.h"
#include "support/process.h"

namespace tarn {
namespace {

constexpr const char* kSecret = "c2TqtfJ9IXVyY98scdnyt0W4WSXmbk96dEVlnFOgxKV=";

class TranslationTest : public EngineTest {
protected:
    // `openssl dgst -sha256` of a text, with further options.
    Bytes OpensslDigest(const std::string& text, std::vector<std::string> options = {}) {
        Files::Save(folder / "text", text);
        options.insert(options.begin(), {"openssl", "dgst", "-sha256", "-binary", "-out", folder / "digest"});
        options.push_back(folder / "text");
        EXPECT_EQ(Process(options).Wait(), 0);
        return Files::ReadBytes(folder / "digest");
    }
};

TEST_F(TranslationTest, TheRequestIsSignedAndAnErrorPageStillReachesTheCallback) {
    LocalServer server;
    server.Answer("/api/v3/translate", "over quota", 429);
    // Has to be there before Instance is called, since the client builds its address from this
    // host.
    BuiltinResources::Add("Settings/Translation.json", R"({"host": "translate.test"})");
    auto& client = API_Trans_YunShang::Instance();
    EXPECT_EQ(client.postUrl, "https://translate.test/api/v3/translate");
    client.postUrl = server.Url("/api/v3/translate");
    client.PROJECT_ID = "12345678";
    client.SECRET_KEY = kSecret;

    std::vector<std::string> answers;
    const auto keep = [&](std::string answer) { answers.push_back(answer); };
    // Dropped without a request or an answer, which is why the server counts one request in the
    // end.
    client.Translate_async("unsent without a UI root", "en", "de", keep);
    AddCoreRoots();
    client.Translate_async("起航 \"now\"", "zh-CN", "en", keep);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_THAT(answers, testing::ElementsAre("over quota"));
    ASSERT_EQ(server.Requests().size(), 1u);

    const HttpRequest request = server.Requests()[0];
    const std::string timestamp = request.Header("X-TimeStamp");
    EXPECT_EQ(request.body, R"({"q":"起航 \"now\"","source":"zh-CN","target":"en"})");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("Accept"), "application/json;charset=UTF-8");
    EXPECT_EQ(request.Header("X-AppId"), "12345678");
    EXPECT_THAT(timestamp, testing::MatchesRegex("20..-..-..T..:..:..Z"));

    // Six parts joined by line breaks, with none at the end. The host is the one from the
    // settings, although the request really went to the loopback address.
    const std::string toSign = "POST\ntranslate.test\n/api/v3/translate\n" +
                               ToHex(OpensslDigest(request.body)) +
                               "\nX-AppId:12345678\nX-TimeStamp:" + timestamp;
    // The key goes into the HMAC as the text it is, without being decoded from Base64 first.
    EXPECT_EQ(request.Header("Authorization"), ToBase64(OpensslDigest(toSign, {"-hmac", kSecret})));
    EXPECT_FALSE(log.Has(kSecret));
}

// The sample's stand-in service checks what the client signs, so the two must agree on every line of it.
TEST_F(TranslationTest, TheLocalServiceAnswersOnlyItsOwnAccount) {
    LocalServer server;
    server.Handle("/api/v3/translate", TranslationSide({.appId = "12345678", .secretKey = kSecret}));
    // The signature covers the host without its scheme, so the prefix is cut off, while the port
    // stays.
    const std::string host = server.Url("").substr(std::string_view("http://").size());
    BuiltinResources::Add(
        "Settings/Translation.json",
        fmt::format(R"({{"host": "{}", "appId": "12345678", "secretKey": "{}"}})", host, kSecret));
    AddCoreRoots();
    auto& client = API_Trans_YunShang::Instance();
    ASSERT_EQ(client.SECRET_KEY, kSecret);
    // The address made from the settings begins with https, which the local server does not speak.
    client.postUrl = server.Url("/api/v3/translate");

    // The second key differs from the right one in a single character before the padding, and that
    // already spoils the signature. The third case is refused for its id, although the key is
    // right.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"12345678", kSecret, R"({"source":"zh","target":"en","translation":"Good morning, captains!"})"},
        {"12345678", "c2VjcmV0LXNpZ25pbmcta2V5LWZvci10aGUtdGVzdHN=", R"({"error":"bad signature"})"},
        {"87654321", kSecret, R"({"error":"unknown application"})"},
    };
    for (const auto& [id, key, answer] : cases) {
        client.PROJECT_ID = id;
        client.SECRET_KEY = key;
        std::string reply;
        client.Translate_async("早上好，各位船长！", "zh", "en", [&](std::string text) { reply = text; });
        // The callback writes into `reply` by reference, so the loop must not go on before the
        // answer is there.
        ASSERT_TRUE(StepUntil([&] { return !reply.empty(); }));
        EXPECT_EQ(reply, answer) << key;
    }

    const TranslationSide service({.appId = "12345678", .secretKey = kSecret});
    // The client stamps the time itself, so an old, unreadable or empty stamp can only be tried by
    // calling the service directly.
    for (const char* timestamp : {"2001-01-01T00:00:00Z", "yesterday", ""}) {
        const HttpRequest request{.method = "POST",
                                  .path = "/api/v3/translate",
                                  .headers = {{"x-appid", "12345678"}, {"x-timestamp", timestamp}}};
        EXPECT_EQ(service(request).status, 401) << timestamp;
    }
}

TEST(UrlEncodeTest, EachSchemeKeepsItsOwnCharacters) {
    EXPECT_EQ(API_Trans_YunShang::UrlEncode("a b~/é", false), "a%20b~%2F%C3%A9");
    // Under 1738 the tilde is escaped and the brackets stay, and with the last argument true the
    // slash is kept; the other calls leave the tilde alone.
    EXPECT_EQ(API_Trans_YunShang::UrlEncode(1738, "~/[x]?", true), "%7E/[x]%3F");
    EXPECT_EQ(API_Trans_YunShang::UrlEncode(1, "~", false), "~");
}

}  // namespace
}  // namespace tarn
