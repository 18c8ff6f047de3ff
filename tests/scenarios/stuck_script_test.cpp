// The real player with a script that will not return, asked to quit by a signal.

#include <csignal>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "support/process.h"
#include "support/published_sample.h"
#include "support/temp_folder.h"

namespace tarn {
namespace {

using testing::HasSubstr;
using testing::Not;

// A socket that listens on a free loopback port, which it gives; -1 when it cannot.
int ListenOnLoopback(int backlog, int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener, backlog) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(listener);
        return -1;
    }
    port = ntohs(address.sin_port);
    return listener;
}

// Packs the sample with these bytes for its script, and a scene "Stuck" that has nothing but the script.
void PackScript(PublishedSample& sample, const std::string& script) {
    sample.Write("packages/script/ProjectSet.dll.bytes", script);
    sample.Write("app/Resources/Scenes/Stuck.scene.json",
                 R"({"objects": [{"name": "Script", "template": "Script/Starter"}]})");
    sample.Pack();
}

// StuckMain.cs.
class StuckScriptTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        sample_ = new PublishedSample;
        PackScript(*sample_, Files::ReadText(STUCK_SCRIPT));
    }
    static void TearDownTestSuite() { delete std::exchange(sample_, nullptr); }

    // Plays until the script has done what `stuck` says.
    static std::unique_ptr<Process> Play(std::string_view stuck, const std::vector<std::string>& more = {}) {
        std::vector<std::string> command = {"env",
                                            fmt::format("STUCK={}", stuck),
                                            ProgramPath("tarn"),
                                            "--game",
                                            sample_->App(),
                                            "--data",
                                            sample_->Data(),
                                            "--scene",
                                            "Stuck",
                                            "--headless",
                                            "--fixed-fps",
                                            "30"};
        command.insert(command.end(), more.begin(), more.end());
        auto player = std::make_unique<Process>(command);
        EXPECT_TRUE(player->WaitForOutput(fmt::format("stuck: {}\n", stuck), 60)) << player->Output();
        return player;
    }

    static PublishedSample* sample_;
};

PublishedSample* StuckScriptTest::sample_ = nullptr;

struct Stuck {
    const char* where;
    int status;
    std::vector<const char*> shows;
};

TEST_F(StuckScriptTest, ASignalEndsThePlayerWithinTwoSeconds) {
    const Stuck cases[] = {
        {"well", 0, {"stuck: leaving"}},
        {"loop", 1, {"HotFix_Project.Main.OnUpdate keeps running: it is stopped", "stuck: leaving"}},
        {"catching", 1, {"OnUpdate keeps running: it is stopped", "stuck: caught", "stuck: leaving"}},
        {"quit", 1, {"OnApplicationQuit keeps running: it is stopped"}},
        {"twice",
         1,
         {"OnUpdate keeps running: it is stopped", "OnApplicationQuit keeps running: it is stopped"}},
        {"recursion", 1, {"OnUpdate keeps running: it is stopped", "OnUpdate cannot be stopped"}},
        {"nested", 1, {"OnUpdate keeps running: it is stopped", "stuck: leaving"}},
    };
    for (const auto& [where, status, shows] : cases) {
        for (const int signal : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(fmt::format("{}, signal {}", where, signal));
            const auto player = Play(where);
            // Long enough to be in the loop for good.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const double asked = Time::Real();
            player->Signal(signal);
            EXPECT_EQ(player->Wait(10), status);
            EXPECT_LT(Time::Real() - asked, 2.0);
            const std::string log = player->Output();
            for (const char* text : shows) EXPECT_THAT(log, HasSubstr(text)) << log;
            if (status == 0) {
                EXPECT_THAT(log, Not(HasSubstr("[error]")));
            }
        }
    }
}

// The game's own quit takes the signal's road: after the time limit, after the input's last step, or when
// the script asks for it. Closing the window asks as the script does.
TEST_F(StuckScriptTest, AQuitThatNeverEndsIsStoppedHoweverItWasAskedFor) {
    const TempFolder folder;
    const std::string input = folder / "input.txt";
    Files::Save(input, "until stuck: quit\nquit\n");
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"quit", {"--quit-after", "2"}},
        {"quit", {"--input", input}},
        {"leave", {}},
    };
    for (const auto& [stuck, more] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", stuck, Join(more, " ")));
        const auto player = Play(stuck, more);
        ASSERT_TRUE(player->WaitForOutput("stuck: leaving", 30)) << player->Output();
        const double asked = Time::Real();
        EXPECT_EQ(player->Wait(10), 1);
        EXPECT_LT(Time::Real() - asked, 2.0);
        EXPECT_THAT(player->Output(), HasSubstr("OnApplicationQuit keeps running: it is stopped"))
            << player->Output();
    }
}

// Here a server that takes a request and never answers holds the main thread in native code: the developer
// scene that sends robot messages waits for each reply.
TEST(HeldPlayerTest, ASignalEndsAPlayerHeldOutsideTheScriptAndTheLogSaysWhere) {
    int port = 0;
    const int silent = ListenOnLoopback(8, port);
    ASSERT_GE(silent, 0);
    PublishedSample sample;
    sample.Pack(fmt::format("http://127.0.0.1:{}/", port));
    const TempFolder folder;
    const std::string input = folder / "input.txt";
    Files::Save(input, "until Reports and robot messages go to\nkey 1\nwait 60\n");

    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        Process player({ProgramPath("tarn"), "--game", sample.App(), "--data", sample.Data(), "--scene",
                        "ErrorReports", "--headless", "--fixed-fps", "30", "--input", input});
        ASSERT_TRUE(player.WaitForOutput("Sending robot message 1", 60)) << player.Output();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const double asked = Time::Real();
        player.Signal(signal);
        EXPECT_EQ(player.Wait(10), 1);
        EXPECT_LT(Time::Real() - asked, 2.0);
        EXPECT_THAT(player.Output(), HasSubstr("The main thread is stuck in the frame calls"))
            << player.Output();
        EXPECT_THAT(player.Output(), Not(HasSubstr("The script's"))) << player.Output();
    }
    close(silent);
}

// The stream's drain calls the script for every frame, and none of those calls is what holds the player.
TEST_F(StuckScriptTest, AServerThatNeverStopsSendingDoesNotKeepThePlayerFromQuitting) {
    int port = 0;
    const int listener = ListenOnLoopback(1, port);
    ASSERT_GE(listener, 0);
    const timeval patience{.tv_sec = 30, .tv_usec = 0};
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setenv("FLOOD_PORT", std::to_string(port).c_str(), 1);
    // Frames of a header alone, id 7, for as long as the player reads them.
    std::jthread server([listener] {
        const int peer = accept(listener, nullptr, nullptr);
        std::string frames;
        for (int i = 0; i < 8192; ++i) frames += std::string("\0\0\0\x08\0\0\0\x07", 8);
        while (peer >= 0 && send(peer, frames.data(), frames.size(), MSG_NOSIGNAL) > 0) {
        }
        if (peer >= 0) close(peer);
    });

    const auto player = Play("flood", {});
    ASSERT_TRUE(player->WaitForOutput("stuck: flooded", 30)) << player->Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double asked = Time::Real();
    player->Signal(SIGTERM);
    player->Wait(10);
    EXPECT_LT(Time::Real() - asked, 2.0);
    // The stream logs every read, so only the end is shown.
    const std::string log = player->Output();
    const std::string end = log.substr(log.size() - std::min<size_t>(log.size(), 1000));
    EXPECT_THAT(log, Not(HasSubstr("The script's"))) << end;
    close(listener);
}

TEST_F(StuckScriptTest, ALongCallIsReportedOnceAndThenGoesOn) {
    const auto player = Play("slow");
    ASSERT_TRUE(player->WaitForOutput("stuck: returned", 30));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    player->Signal(SIGTERM);
    EXPECT_EQ(player->Wait(10), 0);
    const std::string log = player->Output();
    const std::vector<std::string> lines = SplitLines(log);
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("[warning]"); }),
        1)
        << log;
    EXPECT_THAT(log, HasSubstr("[warning] The script's HotFix_Project.Main.OnUpdate has run for 5 s"));
    EXPECT_THAT(log, HasSubstr("stuck: leaving"));
}

TEST(ScriptFaultTest, AScriptThatCannotRunIsReportedOnce) {
    const std::pair<std::string, const char*> cases[] = {
        {"Plain text where the script should be", "\"ProjectSet.dll\" cannot be loaded: These 37 bytes"},
        {Files::ReadText(LACKING_SCRIPT), "HotFix_Project.Main has no method OnLateUpdate with 1 parameters"},
    };
    for (const auto& [script, error] : cases) {
        PublishedSample sample;
        PackScript(sample, script);
        Process player({ProgramPath("tarn"), "--game", sample.App(), "--data", sample.Data(), "--scene",
                        "Stuck", "--headless", "--fixed-fps", "30", "--quit-after", "3"});
        EXPECT_EQ(player.Wait(60), 1);
        const std::vector<std::string> lines = SplitLines(player.Output());
        // A script that cannot be loaded stops start-up; one that lacks a method throws at its first call.
        const auto reports = std::ranges::count_if(lines, [&](const std::string& line) {
            return line.find(error) != std::string::npos &&
                   (line.starts_with("[exception]") || line.starts_with("[error]"));
        });
        EXPECT_EQ(reports, 1) << player.Output();
    }
}

}  // namespace
}  // namespace tarn
