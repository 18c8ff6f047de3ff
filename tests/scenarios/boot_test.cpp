// The real player, booting the sample against a real server.

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "startup/hot_update/local_files.h"
#include "support/process.h"
#include "support/published_sample.h"

namespace tarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A text as a .NET assembly stores it.
std::string Utf16(std::string_view ascii) {
    std::string wide;
    // The low byte comes first, so "ed" becomes 'e', 0, 'd', 0. This holds for ASCII alone. The
    // braces append both chars, zero included, where a C string would end at the zero.
    for (const char letter : ascii) wide += {letter, '\0'};
    return wide;
}

// GoogleTest builds a new fixture for each test, so no test sees another's sample. Within a test
// the boots share one, and each start finds the files and settings that the last one left; that is
// why kAccept is given to a first start and left out later.
class BootTest : public testing::Test {
protected:
    std::vector<std::string> Command(const std::string& steps) { return sample.BootCommand(steps); }

    // EXPECT rather than ASSERT, because an ASSERT cannot return from a function that yields a
    // value. The output is returned even if the status is wrong.
    std::string Boot(const std::string& steps, int expectedStatus = 0) {
        Process player(Command(steps));
        EXPECT_EQ(player.Wait(240), expectedStatus) << player.Output();
        return player.Output();
    }

    // Points are posted side by side, so they may arrive in any order.
    std::string ActionPoints() {
        std::string points;
        for (const HttpRequest& post : sample.server.Requests("actionPointOption.do")) {
            points += post.FormField("optionType");
        }
        // Sorts the characters of the joined text, so posts "6", "5", "7" read "567" whatever
        // their order.
        std::ranges::sort(points);
        return points;
    }

    void PublishSecondEdition(std::string address = {}) {
        // Both texts are 18 bytes long, so nothing else in the assembly moves. The edit has to
        // come before Pack, which publishes it.
        sample.Edit("packages/script/ProjectSet.dll.bytes", Utf16("edition 1"), Utf16("edition 2"));
        sample.Pack(std::move(address));
    }

    PublishedSample sample;
};

TEST_F(BootTest, FirstStartSecondStartAndAnUpdate) {
    sample.Pack();
    EXPECT_THAT(Boot(kAccept + kArrive), HasSubstr("edition 1"));
    sample.ExpectUpToDate();
    EXPECT_EQ(sample.server.Requests("/check").size(), 1);
    EXPECT_EQ(ActionPoints(), "5666678");
    // Taking the list also empties it, so the next check sees the next boot's downloads alone.
    EXPECT_THAT(sample.TakeFetched(), ElementsAre("fonts.dat", "harbour.dat", "script.dat", "sounds.dat"));

    EXPECT_THAT(Boot(kArrive), HasSubstr("Move=0 Download=0 Video=0"));
    EXPECT_THAT(sample.TakeFetched(), IsEmpty());

    sample.Write("config/videos/trailer.mp4", "a video that only the server has");
    PublishSecondEdition();
    EXPECT_THAT(Boot(kArrive), HasSubstr("edition 2"));
    // The three other packages are unchanged and must not be fetched again.
    EXPECT_THAT(sample.TakeFetched(), ElementsAre("script.dat", "trailer.mp4"));
    EXPECT_TRUE(Files::Exists(sample.Data("VideoAssets/trailer.mp4")));
    sample.ExpectUpToDate();
}

TEST_F(BootTest, KilledInMidDownloadItResumes) {
    constexpr int kHeld = 3000;
    sample.Pack();
    sample.server.AddFault({.path = "script.dat", .stallAfter = kHeld});
    Process player(Command(kAccept + kArrive));
    ASSERT_TRUE(player.WaitForOutput("下载=0")) << player.Output();
    // Waits at most 6000 x 10 ms, a minute, for the held bytes to reach the disk; killing earlier
    // would leave a shorter file and another Range below.
    for (int i = 0; i < 6000 && FileSize(sample.Data("AssetBundles/script.temp")) < kHeld; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // SIGKILL cannot be caught, so the next start has just what was already on disk.
    player.Signal(SIGKILL);
    ASSERT_EQ(player.Wait(), 128 + SIGKILL);

    sample.server.ClearFaults();
    // Otherwise at(0) below would find the killed run's request, which began at the first byte.
    sample.server.ClearRequests();
    Boot(kArrive);
    EXPECT_EQ(sample.server.Requests("script.dat").at(0).Header("Range"), "bytes=3000-");
    // The fonts and the harbour were complete before the kill, so the resumed package and the one
    // after it remain.
    EXPECT_THAT(sample.TakeFetched(), ElementsAre("script.dat", "sounds.dat"));
    sample.ExpectUpToDate();
}

TEST_F(BootTest, EveryFaultEndsWithSoundFiles) {
    sample.Pack();
    sample.server.AddFault({.path = "harbour.dat", .cutAfter = 100});
    sample.server.AddFault({.path = "script.dat", .status = 500});
    sample.server.AddFault({.path = "sounds.dat", .corrupt = true});
    // The failures are awaited in download order, and each is confirmed before the next can come.
    // The corrupt package is reported by a different message from the two failed transfers.
    Boot(kAccept + "until 下载失败=harbour.dat\n" + kConfirm + "until 下载失败=script.dat\n" + kConfirm +
         "until 本地文件异常_Download=sounds.dat\n" + kConfirm + kArrive);
    sample.ExpectUpToDate();
    // Four packages and one repeat for each of the three faults: 4 + 3 = 7.
    EXPECT_EQ(sample.TakeFetched().size(), 7);

    // One damaged package comes from the application again, the other from the server.
    for (const char* name : {"AssetBundles/settings.dat", "AssetBundles/script.dat"}) {
        Bytes content = Files::ReadBytes(sample.Data(name));
        // Flipping one bit keeps the size, so the damage shows in the content alone.
        content.at(50) ^= 1;
        Files::Save(sample.Data(name), content);
    }
    EXPECT_THAT(Boot(kArrive), HasSubstr("Move=1 Download=1"));
    EXPECT_THAT(sample.TakeFetched(), ElementsAre("script.dat"));
    sample.ExpectUpToDate();
}

// Headless, nobody would confirm the notice.
TEST_F(BootTest, AFullDiskQuitsWithOneAndTheNextStartGoesOn) {
    sample.Pack();
    std::filesystem::create_directories(sample.Data("AssetBundles"));
    // Every write to /dev/full fails with "no space left", so the copy of settings.dat fails when
    // it writes through this name. The folder must exist before the link can be made.
    std::filesystem::create_symlink("/dev/full", sample.Data("AssetBundles/settings.dat.saving"));
    EXPECT_THAT(Boot(kAccept + "wait 600\n", 1),
                AllOf(HasSubstr("Disk full. Path"), Not(HasSubstr("AB包复制结束"))));
    // The test leaves the link where it was, so the player has to get past it unaided.
    Boot(kArrive);
    sample.ExpectUpToDate();
}

TEST_F(BootTest, ACheckRunReportsThroughItsOwnBridgeRow) {
    const LocalServer checkServer({.knownVersions = {"0.9.0"}});
    // Only the version check goes to the second server; packages and reports stay with the
    // sample's own.
    sample.Edit("config/shipped/Config.json", "{server}/check", checkServer.Url("/check"));
    sample.Pack();
    EXPECT_THAT(Boot(kAccept + kArrive), HasSubstr("plat=check"));
    EXPECT_EQ(sample.server.Requests("actionPointOption.do").at(0).FormField("platName"), "android");
    sample.ExpectUpToDate();
}

TEST_F(BootTest, WithTheSwitchesOffNothingIsCheckedComparedOrReported) {
    sample.Edit("config/shipped/Config.json", "\"hotMode\": true", "\"hotMode\": false");
    sample.Edit("config/shipped/Config.json", "\"isSDK\": true", "\"isSDK\": false");
    sample.Pack();
    EXPECT_THAT(Boot(kAccept + kArrive), Not(HasSubstr("文件比较")));
    EXPECT_THAT(sample.server.Requests("/check"), IsEmpty());
    EXPECT_THAT(sample.server.Requests("/Config.json"), IsEmpty());
    EXPECT_EQ(ActionPoints(), "");
    // Not even settings.dat, which a start with hotMode on copies from the application.
    EXPECT_THAT(ListFiles(sample.Data("AssetBundles")), IsEmpty());
}

// The script quits when its "SdkCallback" hears the answer to "SDK_EXIT".
TEST_F(BootTest, SdkRepliesReachTheScript) {
    const std::string leave = "click Leave\nwait 60\n";
    const std::string exitReply = "SDK reply SDK_SHOW_LOCAL_EXIT: {}";
    sample.Pack();
    EXPECT_THAT(Boot(kAccept + "until SDK reply SDK_LOGIN_RET: 1\n" + leave), HasSubstr(exitReply));

    sample.Edit("config/shipped/Config.json", "\"isSDK\": true", "\"isSDK\": false");
    sample.Pack();
    // With the SDK off the steps cannot wait for a login reply, so they wait for arrival instead.
    // The exit must still be answered.
    EXPECT_THAT(Boot(kArrive + leave), testing::AllOf(HasSubstr(exitReply), Not(HasSubstr("SDK_INIT_RET"))));
}

TEST_F(BootTest, WhatCannotBeMendedIsNamedAndExitsWithOne) {
    sample.Edit("config/shipped/BridgeInfo.txt", "android_desktop\t", "android_other\t");
    sample.Pack();
    EXPECT_THAT(Boot(kAccept + kArrive, 1),
                HasSubstr("BridgeInfo.dat: there is no row for \"android_desktop\""));

    // The row is put back first, or the boot would stop at it again before reaching the font.
    sample.Edit("config/shipped/BridgeInfo.txt", "android_other\t", "android_desktop\t");
    sample.Write("packages/fonts/Font_1_CHS.ttf", "not a font");
    sample.Pack();
    EXPECT_THAT(Boot(kArrive, 1), HasSubstr("cannot start: The font Font_1_CHS"));

    // Written after Pack, straight into the application. The font is still broken, so this also
    // shows that Config.dat is read before it.
    Files::Save(sample.App("StreamingAssets/Config.dat"), "not enciphered");
    EXPECT_THAT(Boot(kArrive, 1), HasSubstr("cannot start: Config.dat"));
}

TEST_F(BootTest, AnUpdateFromNginx) {
    // A port that was free a moment ago; the other services stay with our own server.
    const int port = LocalServer().Port();
    const std::string root = sample.folder.Path();
    Files::Save(
        root + "/nginx.conf",
        fmt::format(
            "daemon off; master_process off; pid {0}/nginx.pid; error_log stderr notice; events {{}}\n"
            "http {{ client_body_temp_path {0}; proxy_temp_path {0}; fastcgi_temp_path {0};\n"
            "  uwsgi_temp_path {0}; scgi_temp_path {0}; access_log {0}/access.log;\n"
            "  server {{ listen 127.0.0.1:{1}; root {2}; }} }}\n",
            root, port, sample.Content()));
    // The closing quote limits the edit to the address that ends in "{server}/"; "{server}/check"
    // keeps our own server.
    sample.Edit("config/shipped/Config.json", "\"{server}/\"", fmt::format("\"http://127.0.0.1:{}/\"", port));
    sample.Pack();
    Process nginx({"/usr/sbin/nginx", "-e", "stderr", "-c", root + "/nginx.conf"});
    // nginx logs this line at notice level, hence the level in its configuration, and by then its
    // socket is listening.
    ASSERT_TRUE(nginx.WaitForOutput("getrlimit")) << nginx.Output();

    // As if an earlier start had been cut short.
    Files::Save(sample.Data("AssetBundles/script.temp"),
                Files::ReadText(sample.Package("script.dat")).substr(0, 2000));
    Boot(kAccept + kArrive);
    sample.ExpectUpToDate();
    // Status 206 means nginx sent just the rest after the 2000 bytes; a whole file would be logged
    // as 200.
    EXPECT_THAT(Files::ReadText(root + "/access.log"), HasSubstr("script.dat HTTP/1.1\" 206"));

    PublishSecondEdition();
    EXPECT_THAT(Boot(kArrive), HasSubstr("edition 2"));
    sample.ExpectUpToDate();
    // Our own server handed out no package, so everything came from nginx.
    EXPECT_THAT(sample.TakeFetched(), IsEmpty());
}

}  // namespace
}  // namespace tarn
