/*
 * Sends failure reports to a server run by the test and compares the requests that arrive there.
 * BugReporter turns logged failures into posts that come in over later frames, so its tests wait
 * for them. The CrashReport functions build several kinds of message, and their tests read the
 * requests straight after the calls. Address and key word lie in CrashReport::Settings(), which
 * the CrashReportTest fixture fills before each test.
 */
#include <thread>

#include "app/serve/local_server.h"
#include "engine/base/application.h"
#include "engine/base/json.h"
#include "platform/wx_tool.h"
#include "support/engine_test.h"
#include "tools/diagnostics/bug_reporter.h"
#include "tools/diagnostics/crash_report.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class BugReporterThreads : public EngineTest {
protected:
    // The texts of all reports, once there are this many.
    std::vector<std::string> Reports(size_t count) {
        // Waits for at least this many, so a surplus report would still show up in the caller's
        // comparison. An ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(StepUntil([&] { return server.Requests().size() >= count; }));
        std::vector<std::string> texts;
        for (const HttpRequest& post : server.Requests())
            texts.push_back(Json::Parse(post.body)["content"].AsString());
        return texts;
    }

    LocalServer server;
    // Members are initialised in the order of their declaration, so server must stay above this
    // line.
    const std::string bridge = server.Url("/bridge/account.do");
    BugReporter& reporter = Spawn<BugReporter>();
};

TEST_F(BugReporterThreads, AnErrorOnAnotherThreadArrivesInAscii) {
    reporter.StartReport_Server("1", bridge);
    // The temporary thread is joined on this line, so the error has been logged before the wait
    // begins.
    std::jthread([] { Log::Write(LogType::Error, "boom \"\\😀", "s"); }).join();
    EXPECT_THAT(Reports(1), ElementsAre("【提示】\n=Error=\n【设备】空\nboom \"\\😀\ns\n【其他】空"));

    const HttpRequest post = server.Requests().at(0);
    // The last part of the address given, account.do, is replaced by the path of the error push.
    EXPECT_EQ(post.method + post.path, "POST/bridge/client/error/push");
    EXPECT_EQ(post.Header("Content-Type"), "application/json");
    // Chinese text and the emoji must travel as JSON escapes, yet the content parsed above gives
    // them back whole.
    EXPECT_TRUE(std::ranges::all_of(post.body, [](char c) { return c >= ' ' && c <= '~'; })) << post.body;
}

TEST_F(BugReporterThreads, OnlyFailuresWhileItIsSwitchedOnAreSentEachOnce) {
    // Only "1" switches reporting on. This error and the others before the loop must leave no
    // request, since the final comparison covers everything the server received.
    reporter.StartReport_Server("true", bridge);
    Log::Error("not asked for");
    App().platform = Platform::Editor;
    reporter.StartReport_Server("1", bridge);
    Log::Error("in the editor");
    App().platform = Platform::Windows;
    reporter.StartReport("1", bridge, "key");
    EXPECT_EQ(CrashReport::Settings().keyWord, "key");
    Log::Error("without an address");

    reporter.StartReport_Server("1", bridge);
    Log::Warning("a warning");
    reporter.isNeedReport = false;
    Log::Error("switched off");
    reporter.isNeedReport = true;
    WXTool::Prefs_Set_String("DeviceInfo", "phone");
    WXTool::Prefs_Set_String("OtherInfo_Hot", "other");
    for (int i = 0; i < 10; ++i) Log::Write(LogType::Exception, "again");
    log.Take(LogType::Exception);
    // Ten equal exceptions make ten reports: repeats are neither merged nor sent twice. The blank
    // line is the empty trace.
    EXPECT_EQ(Reports(10),
              std::vector<std::string>(10, "【提示】\n=Exception=\n【设备】phone\nagain\n\n【其他】other"));
}

class CrashReportTest : public EngineTest {
protected:
    CrashReportTest() {
        // The address comes first, then the key word that is put before titles and texts, then the
        // link at the foot of a Markdown message.
        CrashReport::Settings() = {server.Url("/robot/send?access_token=" + token), "K", "home"};
    }

    LocalServer server;
    const std::string token = std::string(32, 'a') + std::string(32, '7');
};

TEST_F(CrashReportTest, EachFormArrivesAsStated) {
    using namespace CrashReport;
    SendText("say \"hi\"\r\n", {"123", "456"}, false);
    SendText("", {}, true);
    SendLink("t", "x", "i", "c");
    SendMarkdown("t", "x", "i", {"123", "+456"}, true);
    SendActionCard("t", "i", "h", "x", "b", "u", "0");
    SendActionCard("t", "i", "h", "x", "b1", "b2", "u1", "u2", "1");
    SendFeedCard("t1", "m1", "i1", "t2", "m2", "i2");

    std::vector<std::string> bodies;
    for (const HttpRequest& post : server.Requests("/robot/send")) {
        EXPECT_EQ(post.query, "access_token=" + token);
        EXPECT_EQ(post.Header("Content-Type"), "application/json");
        bodies.push_back(post.body);
    }
    // The opening that both action cards share. In a raw string \r\n stays as typed, so these are
    // the escapes in the JSON body and not line breaks.
    const std::string card = R"j({"actionCard":{"title":"Kt","text":"![screenshot](i) \r\n ### h \r\n x",)j";
    // Compares the exact text, including how the forms differ: phone numbers are bare numbers in a
    // text message but one joined string in Markdown, and a feed card has the key word on its
    // first title only.
    EXPECT_THAT(
        bodies,
        ElementsAre(
            R"({"msgtype":"text","text":{"content":"Ksay \"hi\"\r\n"},"at":{"atMobiles":[123,456],"isAtAll":false}})",
            R"({"msgtype":"text","text":{"content":"K"},"at":{"atMobiles":[],"isAtAll":true}})",
            R"({"msgtype":"link","link":{"title":"Kt","text":"x","picUrl":"i","messageUrl":"c"}})",
            R"j({"msgtype":"markdown","markdown":{"title":"Kt","text":"x ![screenshot](i)\n> [Velmar](home) \n"},)j"
            R"("at":{"atMobiles":["123,+456"],"isAtAll":true}})",
            card + R"("btnOrientation":"0","singleTitle":"b","singleURL":"u"},"msgtype":"actionCard"})",
            card +
                R"("btnOrientation":"1","btns":[{"title":"b1","actionURL":"u1"},{"title":"b2","actionURL":"u2"}]},)"
                R"("msgtype":"actionCard"})",
            R"({"feedCard":{"links":[{"title":"Kt1","messageURL":"m1","picURL":"i1"},)"
            R"({"title":"t2","messageURL":"m2","picURL":"i2"}]},"msgtype":"feedCard"})"));
    // Seven messages go out, but only four of the replies are logged.
    EXPECT_THAT(log.Lines(), ElementsAre("ok", "ok", "ok", "ok"));
}

TEST_F(CrashReportTest, RefusesPhoneNumbersThatAreNoJsonNumbers) {
    // The numbers go into the body without quotes, so the second of these would close the list and
    // add a field. JSON allows no leading zeros as in 007; it does allow -1, which is refused all
    // the same.
    for (const char* number : {"", "1],\"x\":[2", "-1", "+1", " 1", "007"}) {
        EXPECT_THROW(CrashReport::SendText("x", {number}, false), Error) << number;
    }
    // The check comes before the sending, so not even a partial request may have arrived.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CrashReportTest, FailuresThrowAndTheTokenIsNeverShown) {
    server.Answer("/robot/send", "");
    EXPECT_EQ(CrashReport::Post(std::nullopt), std::nullopt);
    server.Answer("/robot/send", "no such token: " + token);
    CrashReport::SendLink("", "", "", "");
    // The server's reply repeats the token, and the logged line must have it masked.
    EXPECT_THAT(log.Lines(), ElementsAre("no such token: ***"));

    // The settings are read when Post runs, so the address changed further down applies to the
    // same lambda.
    const auto post = [] { CrashReport::Post("{}"); };
    server.Answer("/robot/send", "", 500);
    EXPECT_THAT(post, testing::ThrowsMessage<Error>(HasSubstr("500")));
    // An address that is not HTTP makes the request itself fail, and the error message must leave
    // out the token that the address contains.
    CrashReport::Settings().WebHookUrl = "file:///robot/send?access_token=" + token;
    EXPECT_THAT(post, testing::ThrowsMessage<Error>(Not(HasSubstr(token))));
}

}  // namespace
}  // namespace tarn
