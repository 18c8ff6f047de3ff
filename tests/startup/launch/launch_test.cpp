// From the configuration to the end of the version check.

#include <filesystem>
#include <fstream>
#include <set>

#include <sys/resource.h>

#include "engine/host/activity.h"
#include "engine/host/links.h"
#include "platform/sdk/sdk_variants.h"
#include "startup/launch/check_version.h"
#include "startup/launch/game_root.h"
#include "startup/launch/launch_tools.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"

namespace tarn {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Both interfaces write into one list in the order of the calls, so a test can compare the whole
// sequence and would notice a call too many.
struct Recorder final : Browser, LaunchTools {
    void Open(const std::string& url) override { calls.push_back(url); }
    void AddFrameRateDisplay(SceneObject&) override { calls.push_back("frame rate"); }
    void AddLogConsole(SceneObject&) override { calls.push_back("console"); }
    void AddErrorReporter(SceneObject& host) override { calls.push_back("reporter on " + host.Name()); }
    void StartErrorReports(const std::string& need, const std::string& url) override {
        calls.push_back(need + url);
    }

    std::vector<std::string> calls;
};

// Builds a message as the server sends it or expects it: a length and an id of four bytes each,
// then the body. The result may hold zero bytes, so it must be handled as a sized string.
std::string Frame(int id, std::string_view body) {
    return std::string(AsText(PacketFrame{id, ToBytes(body)}.Encode()));
}

TEST_F(StartupTest, TheAgreementHoldsStartUpAndDecliningQuits) {
    const auto browser = std::make_shared<Recorder>();
    Provide<Browser>(browser);
    // This also drops the consent that the fixture stored, without which the agreement comes up.
    KeyValues().Clear();
    // The entry is chosen by the application's identifier. The first belongs to another one, and
    // the third shows that the earlier of two matches wins.
    sample.Write("config/published/Config_Url.json", R"([{"name": "other", "url_xieyi": "https://no"},
        {"name": "org.tarn.sample", "url_xieyi": "https://terms", "url_yinsi": "https://privacy"},
        {"name": "org.tarn.sample", "url_xieyi": "https://late"}])");
    sample.Pack();
    Open();

    Click("Content/Text/1");
    Click("Content/Text/2");
    EXPECT_THAT(browser->calls, ElementsAre("https://terms", "https://privacy"));
    // There are two ways to leave after closing the agreement, and both must quit with status 0.
    for (const char* leave : {"Btn_no", "Tip/Bg/BtnObj/Yes"}) {
        Click("Btn_close");
        Click(leave);
        // The exchange empties the status, so that the second way cannot pass on what the first
        // one left.
        EXPECT_EQ(std::exchange(App().exitStatus, {}), 0);
    }
    // Declining leaves no consent behind, so the next start would ask again.
    EXPECT_FALSE(KeyValues().Has("XieYiToggle_0"));
    EXPECT_FALSE(KeyValues().Has("DeviceInfo"));
}

TEST_F(StartupTest, OtherPlatformsSkipTheAgreementAndMissingLinksStopNothing) {
    const auto tools = std::make_shared<Recorder>();
    Provide<LaunchTools>(tools);
    KeyValues().Clear();
    App().platform = Platform::Linux;
    Configure("\"showFps\": true", "\"showFps\": false");
    Configure("\"isSDK\": true", "\"isSDK\": false");
    // The links arrive as something other than JSON. That is logged, and the start goes on.
    sample.Write("config/published/Config_Url.json", "<html>");
    sample.Pack();
    Open();

    ASSERT_TRUE(EntersGame());
    EXPECT_TRUE(log.Has("Error:Url Config Not Found!"));
    // The frame rate is missing from the calls because its switch is off, while the console and
    // the reporter are still added.
    EXPECT_THAT(tools->calls,
                ElementsAre("console", "reporter on Launch", "1" + sample.server.Url("/bridge/account.do")));
    EXPECT_EQ(GameRoot::Instance()->map.at("BuildRoot")->go->Path(), "GameRoot/World/Building");
    EXPECT_EQ(KeyValues().GetString("OtherInfo_Hot"),
              "\nLord:未知\nChannel:self\nServer:未知\nVersion:App v1.0.0  Res v1.0\nLanguage:en");
}

TEST_F(StartupTest, TheCheckIsAskedAgainUntilItsReplyIsSoundAndThenUpdatesOnce) {
    sample.Pack();
    sample.server.Answer("/check", "", 503);
    Open();
    const std::string yes = Frame(512, "\x08\x01");
    // The first four replies are refused: nothing at all, a frame one byte short, a head that
    // announces a length of 4, and a field's tag without its value. The fifth is accepted although
    // another frame follows the sound one. The suffix s keeps the zero bytes, at the first of
    // which a plain literal would end.
    for (const std::string& reply :
         {""s, yes.substr(0, 9), "\0\0\0\4\0\0\2\0"s, Frame(512, "\x08"), yes + Frame(7, "")}) {
        // This notice belongs to the previous reply, which is the 503 in the first pass. The new
        // reply must be set before the confirmation asks for it.
        Await("Bg/Yes");
        sample.server.Answer("/check", reply);
        Confirm(3);
    }
    ASSERT_TRUE(EntersGame());

    EXPECT_TRUE(CheckVersion::Instance()->isExist);
    EXPECT_TRUE(log.Has("CheckVersionCmdError"));
    // Only the check is repeated, not the steps before it.
    EXPECT_EQ(sample.server.Requests("/Config.json").size(), 1);
    const auto checks = sample.server.Requests("/check");
    // One request met the 503 and five met the replies above.
    ASSERT_EQ(checks.size(), 6);
    // Each field is a tag, a length and its text: 15 bytes of identifier, then 5 of version. The
    // literal is split because "\x05" followed by "1" would be read as one longer escape.
    EXPECT_EQ(checks[0].body, Frame(511,
                                    "\x0a\x0forg.tarn.sample\x12\x05"
                                    "1.0.0"));
}

// With its length announced, and without, when only the frame's length tells.
class CheckReplyTest : public StartupTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, CheckReplyTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Announced" : "Unannounced"; });

TEST_P(CheckReplyTest, EndsAtALengthThatNoFrameMayHave) {
    // 512 MiB behind the length, in a file that takes no room.
    const TempFolder folder;
    const std::string reply = folder / "reply";
    // Read with the highest byte first, these bytes announce a length of 2147483647.
    std::ofstream(reply, std::ios::binary) << "\x7F\xFF\xFF\xFF\0\0\2\0";
    std::filesystem::resize_file(reply, std::uintmax_t{512} << 20);
    sample.server.Handle("/check", [&](const HttpRequest&) { return HttpReply{.file = reply}; });
    if (!GetParam()) sample.server.AddFault({.path = "/check", .omitLength = true});
    sample.Pack();
    // Linux gives the peak in KiB, and the shift makes it MiB. A peak does not fall again, so even
    // memory that was released at once would show up in the difference.
    const auto peak = [] {
        rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss >> 10;
    };
    const long before = peak();
    Open();
    Await("Bg/Yes");
    // Collecting the reply before judging it would take some 512 MiB.
    EXPECT_LT(peak() - before, 64);
    EXPECT_TRUE(log.Has(GetParam() ? "The reply announces 536870912 bytes"
                                   : "A frame announces a total length of 2147483647, above the limit"));
}

TEST_F(StartupTest, AnUnknownVersionMakesACheckRunWithoutABar) {
    sample.Pack();
    // An empty body leaves the answer at its default, which means that the server does not know
    // this version.
    sample.server.Answer("/check", Frame(512, ""));
    Open();

    // A set, because the same text stands for many frames. The comparison below then admits these
    // three texts and no other, in whatever order they came.
    std::set<std::string> descriptions;
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_FALSE(SceneObject::Find("Group/Slider"));
        if (const auto tip = SceneObject::Find("Text_Tip"))
            descriptions.insert(tip->Require<Text>().GetText());
        return log.Has("进入游戏");
    }));
    EXPECT_THAT(descriptions,
                testing::UnorderedElementsAre(MyTool::GetLanguageByID(2), MyTool::GetLanguageByID(18),
                                              MyTool::GetLanguageByID(4)));
    EXPECT_TRUE(log.Has("plat=check"));
    sample.ExpectUpToDate();
}

TEST_F(StartupTest, AnotherStoresBuildChecksUnderItsOwnName) {
    SDK::SDKInterface::Install(std::make_shared<SDK::SDKInterfaceUWP>());
    sample.Edit("config/shipped/BridgeInfo.txt", "android_desktop\t", "uwp_backup\t");
    sample.Pack();
    Open();
    ASSERT_TRUE(Reaches("plat=live"));
    // Without its host it is not the main edition and has no version, so the name is the only field.
    EXPECT_EQ(sample.server.Requests("/check").at(0).body, Frame(511, "\n\nUWP_BackUp"));
}

TEST_F(StartupTest, AnActivityWithoutAChannelEndsStartUpByName) {
    struct Mute final : Activity {
        // It takes every call but has no text to give, so the question for the channel's name
        // stays unanswered.
        void Call(std::string_view, const Arguments&) override {}
        std::optional<std::string> CallForText(std::string_view, const Arguments&) override { return {}; }
    };
    Provide<Activity>(std::make_shared<Mute>());
    sample.Pack();
    Open();
    EXPECT_TRUE(Reaches("cannot start: BridgeInfo.dat: The activity's \"channelName\""));
}

TEST_F(StartupTest, ThePreReleaseServerIsNotAsked) {
    Configure("\"serverType\": 0", "\"serverType\": 1");
    sample.Pack();
    Open();
    ASSERT_TRUE(Reaches("plat=pre"));
    EXPECT_THAT(sample.server.Requests("/check"), IsEmpty());
}

TEST_F(StartupTest, AnEmptyConfigurationTurnsEverythingOff) {
    const ConfigInfo config = ConfigInfo::Parse("{}");
    EXPECT_FALSE(config.hotMode || config.isSDK || config.enableLog || config.showFps);
    EXPECT_FALSE(GameRoot::IsSDK());
    // The top level has to be an object. An empty one is accepted, with each switch off.
    EXPECT_THROW(ConfigInfo::Parse("[]"), Error);
}

}  // namespace
}  // namespace tarn
