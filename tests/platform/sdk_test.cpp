/*
 * Drives the platform variants of the SDK interface and reads the outcome from the log. A call
 * goes to the installed variant, which answers directly or sends a "key~value" text to the
 * callback object, whose log lines Replies collects. Some replies arrive only with the next step,
 * so tests check for silence before stepping. The settings are shared with the fixture and can be
 * switched in the middle of a test.
 */
#include "engine/base/application.h"
#include "engine/host/activity.h"
#include "engine/host/device.h"
#include "platform/launch_settings.h"
#include "platform/sdk/inter_op.h"
#include "platform/sdk/sdk_callback.h"
#include "platform/sdk/sdk_variants.h"
#include "support/engine_test.h"

namespace tarn::SDK {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Server = LaunchSettings::Server;

struct FixedSettings : LaunchSettings {
    bool IsSdkOn() const override { return sdkOn; }
    Server ServerKind() const override { return server; }

    bool sdkOn = true;
    Server server = Server::Test;
};

class SdkTest : public EngineTest {
protected:
    // Provides the very object the tests hold, so a change to `settings` is seen by the code under
    // test without providing it again.
    SdkTest() { Provide<LaunchSettings>(settings); }

    // The replies that have reached the callback object since the last call, as they are logged.
    std::vector<std::string> Replies() {
        std::vector<std::string> replies;
        for (const std::string& line : log.Take(LogType::Log)) {
            const size_t start = line.find("Key:");
            // Keeps the part from "Key:" up to the closing colour tag. Taking the lines also
            // empties the log of them, so a reply is never counted twice.
            if (start != line.npos) replies.push_back(line.substr(start, line.rfind(" </color>") - start));
        }
        return replies;
    }

    SDKInterface& InstallUwp() {
        SDKInterface::Install(std::make_shared<SDKInterfaceUWP>());
        return SDKInterface::Instance();
    }

    const std::shared_ptr<FixedSettings> settings = std::make_shared<FixedSettings>();
};

TEST_F(SdkTest, TheFirstUseFixesTheVariant) {
    settings->sdkOn = false;
    SDKInterface::Instance().SDKCall("SDK_LOGIN", "");
    // Comes too late to matter: the call above has already chosen the variant for a switched-off
    // SDK, and Version still answers with its "self_" key.
    settings->sdkOn = true;
    SDKInterface::Instance().SDKCall("SDK_EXIT", "");

    EXPECT_EQ(SDKInterface::Instance().Version(), "self_test");
    EXPECT_THAT(Replies(), ElementsAre("Key:SDK_SHOW_LOCAL_EXIT value:{}"));
    EXPECT_TRUE(log.Has("framework has not started"));
}

TEST_F(SdkTest, VersionKeysFollowTheServerKind) {
    const struct {
        std::shared_ptr<SDKInterface> variant;
        const char *test, *pre, *check, *other;
    } cases[] = {
        {std::make_shared<SDKInterfaceDefault>(), "self_test", "self_pre", "self_check", "self_"},
        {std::make_shared<SDKInterfaceAndroid>(), "android_desktop", "android_pre", "android_desktop",
         "android_desktop"},
        {std::make_shared<SDKInterfaceHarmony>(), "harmony", "harmony_pre", "harmony", "harmony"},
        {std::make_shared<SDKInterfaceIOS>(), "ios", "ios_pre", "ios", "ios"},
        {std::make_shared<SDKInterfaceSteam>(), "steam", "steam_pre", "steam", "steam"},
        {std::make_shared<SDKInterfaceWeb>(), "web", "web_pre", "web", "web"},
        {std::make_shared<SDKInterfaceUWP>(), "uwp_backup", "uwp_pre", "uwp_backup", "uwp_backup"},
    };
    // The variants are made directly, as Instance would keep the first one. Each object is asked
    // under all four kinds in turn, so a version remembered from the first would fail.
    for (const auto& row : cases) {
        std::vector<std::string> keys;
        for (const Server server : {Server::Test, Server::Pre, Server::Check, Server::Other}) {
            settings->server = server;
            keys.push_back(row.variant->Version());
        }
        EXPECT_THAT(keys, ElementsAre(row.test, row.pre, row.check, row.other));
    }
}

TEST_F(SdkTest, TheActivityRepliesLaterThroughTheCallbackObject) {
    SDKCallback::Instance();
    for (const char* key : {"SDK_INIT", "SDK_PAY", "SDK_LOGIN"}) SDKInterface::Instance().SDKCall(key, "");
    EXPECT_THAT(Replies(), IsEmpty());
    Step();
    // Three calls but two replies: a payment gets no answer from this activity.
    EXPECT_THAT(Replies(), ElementsAre("Key:SDK_INIT_RET value:1", "Key:SDK_LOGIN_RET value:1"));
}

TEST_F(SdkTest, AFailingActivityIsLoggedAndAnswersNothing) {
    struct Broken : Activity {
        void Call(std::string_view, const Arguments&) override { throw Error("gone"); }
        std::optional<std::string> CallForText(std::string_view, const Arguments&) override {
            throw Error("gone");
        }
    };
    Provide<Activity>(std::make_shared<Broken>());

    SDKInterface::Instance().SDKCall("SDK_LOGIN", "");
    EXPECT_EQ(SDKInterface::Instance().SDKCallWithRet("channelName", ""), std::nullopt);
    EXPECT_THAT(log.Lines(LogType::Error), ElementsAre("Call method : SDKCall [error] : gone",
                                                       "Call method : SDKCallWithRet [error] : gone"));
    // Unlike the two calls above, Version has no value to fall back on and lets the error through.
    EXPECT_THROW(SDKInterface::Instance().Version(), Error);
}

TEST_F(SdkTest, SteamAnswersOnlyWhileTheSwitchIsOn) {
    SDKInterfaceSteam steam;
    // The quote and the backslash must be escaped in the JSON below, or the text would not parse.
    Device().model = "17\" \\ laptop";
    Device().operatingSystem = "Linux";
    for (const char* key : {"SDK_PAY", "SDK_EXIT", "SDK_LOGOUT"}) steam.SDKCall(key, "");
    EXPECT_THAT(Replies(), ElementsAre("Key:SDK_LOGOUT_RET value:1"));
    EXPECT_EQ(steam.SDKCallWithRet("phoneData", ""), R"({"deviceModel":"17\" \\ laptop","os":"Linux"})");
    EXPECT_EQ(steam.SDKCallWithRet("getSteamID", ""), "");
    // An unknown key gives an empty text, not nullopt, and an error that names the key and its
    // data.
    EXPECT_EQ(steam.SDKCallWithRet("IsMain", "x"), "");
    EXPECT_THAT(log.Take(LogType::Error), ElementsAre(HasSubstr("key:IsMain data:x ")));

    // The switch is read at each call, so a variant already in use falls silent as well.
    settings->sdkOn = false;
    steam.SDKCall("SDK_LOGIN", "");
    EXPECT_THAT(Replies(), IsEmpty());
    EXPECT_EQ(steam.SDKCallWithRet("phoneData", ""), "");
}

TEST_F(SdkTest, WithoutItsLibraryUwpWarnsAndNeverLogsAPurchaseToken) {
    SDKInterface& uwp = InstallUwp();
    EXPECT_EQ(uwp.SDKCallWithRet("IsMain", ""), std::nullopt);
    EXPECT_THAT(log.Lines(LogType::Warning), ElementsAre(HasSubstr("InitForHost"), HasSubstr("InitForHost")));

    // The logged data is empty for this key, while SDK_EXIT shows its "now": just the token is
    // held back, since a log may be passed around.
    uwp.SDKCall("SDK_PAY_CONSUME", "token-123");
    uwp.SDKCall("SDK_EXIT", "now");
    EXPECT_THAT(log.Lines(LogType::Error),
                ElementsAre(HasSubstr("key:SDK_PAY_CONSUME data: "), HasSubstr("key:SDK_EXIT data:now ")));
}

TEST_F(SdkTest, RepliesSplitAtTheFirstTildeOnTheObjectThatExists) {
    auto& existing = Spawn<SDKCallback>("SDK_CALLBACK");
    // Instance has to find the object already in the scene; a second one would split the replies
    // between two.
    EXPECT_EQ(&SDKCallback::Instance(), &existing);

    // Only the first tilde divides, so "b~c" stays whole, and either side may be empty. The two
    // warnings belong to A and B, the replies that are passed on.
    for (const char* text : {"A~b~c", "B~", "~d"}) existing.SDKCallMessage(text);
    EXPECT_THAT(Replies(), ElementsAre("Key:A value:b~c", "Key:B value:", "Key: value:d"));
    EXPECT_EQ(log.Lines(LogType::Warning).size(), 2u) << "an empty key is not passed on";

    existing.SDKCallMessage("plain");
    EXPECT_TRUE(log.Has("SDKCallMessage invalid params : plain"));
}

using SdkThreadsTest = SdkTest;

TEST_F(SdkThreadsTest, TheUwpHostsRepliesWaitForTheMainThread) {
    std::filesystem::create_directory(App().dataPath + "/Plugins");
    // Must be in place before the variant is used, as the library is looked for under the data
    // path. Its host answers "1" to the main query, hence "uwp_main", and null to GetUri, hence
    // nullopt.
    std::filesystem::create_symlink(TARN_INTER_OP_HOST, App().dataPath + "/Plugins/libInterOp.so");
    SDKInterface& uwp = InstallUwp();
    EXPECT_EQ(uwp.Version(), "uwp_main");
    EXPECT_EQ(uwp.GetAPPVersion(), "9.8.7");
    EXPECT_EQ(uwp.SDKCallWithRet("GetUri", ""), std::nullopt);

    uwp.SDKCall("SDK_LOGIN", "unsent");
    uwp.SDKCall("SDK_PAY", "order~7");
    // The host joins its echo thread before it returns, so both replies have already been handed
    // over. That none shows yet proves they wait for the step and aren't just slow.
    EXPECT_THAT(Replies(), IsEmpty());
    Step();
    // The host adds 256 to the id it sends back, so the keys match only if that bit is ignored.
    // "unsent" is missing from the echo because the login passes no data on.
    EXPECT_THAT(Replies(),
                ElementsAre("Key:SDK_LOGIN_RET value:echo ", "Key:SDK_PAY_RET value:echo order~7"));

    EXPECT_STREQ(InterOp::Fun_CallBack(7, "news"), "");
    EXPECT_THAT(Replies(), ElementsAre("Key:SDK_UWP_CLICKPUSH_RET value:news"))
        << "on the main thread, at once";
    InterOp::Fun_CallBack(8, "odd");
    EXPECT_THAT(log.Lines(LogType::Error), ElementsAre(HasSubstr("key:8 data:odd ")));
}

}  // namespace
}  // namespace tarn::SDK
