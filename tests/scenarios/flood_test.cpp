// The real player against a game server that never stops sending valid frames.

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/serve/served_frame.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "support/process.h"
#include "support/published_sample.h"
#include "support/setting.h"
#include "support/trusted_server.h"

namespace tarn {
namespace {

constexpr int kFloodFrame = 1 << 20, kFramesAWrite = 64;
// The whole player, with its script, its drawing and what waits for the main thread.
constexpr long kMostPeakMiB = 600;

// A figure of a running process's status in MiB, or 0 once it has gone: "VmHWM", the largest resident size
// so far, or "VmRSS", the resident size now.
long StatusMiB(int pid, std::string_view figure = "VmHWM") {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(figure)) return std::stol(line.substr(figure.size() + 1)) >> 10;
    }
    return 0;
}

long PeakMiB(int pid) {
    return StatusMiB(pid);
}

std::string Frame(int id, std::string body) {
    return ServedFrame{id, std::move(body)}.Encode();
}

// A sample whose harbour meets a stream that floods it from the first greeting on, for `seconds`, and then
// sends the welcome that the script logs.
class FloodTest : public testing::Test {
protected:
    FloodTest() {
        sample.Pack();
        sample.server.HandleStream([this](Peer& peer) {
            peer.Read();
            std::string flood;
            for (int count = 0; count < kFramesAWrite; ++count)
                flood += Frame(7, std::string(kFloodFrame - 8, 'x'));
            const double end = Time::Real() + seconds;
            bool open = true;
            while (open && !stop && Time::Real() < end) open = peer.Write(flood);
            flooded = true;
            if (open) peer.Write(Frame(1002, "the flood is over"));
            peer.WaitForEnd();
        });
    }
    ~FloodTest() override { stop = true; }

    Process Play(const std::string& steps, const std::string& platform = "android") {
        return Process(sample.BootCommand(steps, {.more = {"--platform", platform}}));
    }

    // Watches the player's peak while it runs, until it ends or `done` holds.
    template <class Done>
    long WatchPeak(Process& player, Done done, double timeout = 120) {
        long peak = 0;
        for (const double end = Time::Real() + timeout;
             !player.HasEnded() && !done() && Time::Real() < end;) {
            peak = std::max(peak, PeakMiB(player.Pid()));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::max(peak, PeakMiB(player.Pid()));
    }

    PublishedSample sample;
    TrustedServer trusted{sample.server};
    double seconds = Setting("TARN_FLOOD_SECONDS", 20);
    std::atomic<bool> flooded = false, stop = false;
};

// Over TCP, and over a secure WebSocket on the web platform, whose messages each hold 64 frames.
class StreamFloodTest : public FloodTest, public testing::WithParamInterface<std::string> {};
INSTANTIATE_TEST_SUITE_P(, StreamFloodTest, testing::Values("android", "web"),
                         [](const auto& info) { return info.param == "web" ? "WebSocket" : "Tcp"; });

TEST_P(StreamFloodTest, ThePlayerDrawsHearsAndStaysSmallWhileItFloodsAndTheStreamGoesOnAfterwards) {
    const Files::Path picture = sample.folder / "during.png";
    // Only the phones' platforms ask for the agreement.
    Process player = Play(fmt::format(R"({}
until - - - Network_Response_Buffer
wait 2
screenshot {}
until game server, stream: the flood is over
quit
)",
                                      GetParam() == "web" ? "" : "click Root/Bg/Btn_yes", picture.string()),
                          GetParam());
    ASSERT_TRUE(player.WaitForOutput("- - - Network_Response_Buffer", 120)) << player.Output();
    const double floodBegan = Time::Real();
    bool drewDuringTheFlood = false;
    double drewAfter = 0;
    const long peak = WatchPeak(player, [&] {
        if (!drewDuringTheFlood && !flooded && std::filesystem::exists(picture)) {
            drewDuringTheFlood = true;
            drewAfter = Time::Real() - floodBegan;
        }
        return flooded.load();
    });
    const int status = player.Wait(30);
    const std::string log = player.Output();
    ASSERT_EQ(status, 0) << log.substr(log.size() - std::min<size_t>(log.size(), 5000))
                         << "\ndrew: " << std::filesystem::exists(picture) << " after " << drewAfter;
    EXPECT_GE(Time::Real() - floodBegan, seconds - 1);
    EXPECT_TRUE(drewDuringTheFlood) << "two seconds of frames did not pass while the stream flooded";
    EXPECT_TRUE(Contains(log, "game server, stream: the flood is over"));
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer keeps freed blocks in a quarantine of hundreds of MiB, which hides ours.
    EXPECT_LT(peak, kMostPeakMiB);
#endif
    fmt::print("peak resident size during {} s of flood: {} MiB; twenty frames took {:.1f} s\n", seconds,
               peak, drewAfter);
}

TEST_F(FloodTest, AGibibyteOfFramesInTheReplyToAPostIsTakenAsItComes) {
    const Files::Path reply = sample.folder / "reply";
    {
        std::ofstream file(reply, std::ios::binary);
        const std::string frame = Frame(7, std::string(kFloodFrame - 8, 'x'));
        for (int count = 0; count < (1 << 30) / kFloodFrame; ++count) file << frame;
        file << Frame(1002, "the flood is over");
    }
    sample.server.Handle("/game/frames", [&](const HttpRequest&) { return HttpReply{.file = reply}; });
    // Announced, a reply longer than the frame limit would be refused at once.
    sample.server.AddFault({.path = "/game/frames", .omitLength = true});
    const Files::Path picture = sample.folder / "during.png";
    Process player = Play(fmt::format(R"(click Root/Bg/Btn_yes
until game server, form post
wait 2
screenshot {}
until game server, raw post: the flood is over
quit
)",
                                      picture.string()));
    const long peak = WatchPeak(player, [] { return false; });
    const int status = player.Wait(30);
    const std::string log = player.Output();
    ASSERT_EQ(status, 0) << log.substr(log.size() - std::min<size_t>(log.size(), 5000));
    EXPECT_TRUE(std::filesystem::exists(picture));
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(peak, kMostPeakMiB);
#endif
    fmt::print("peak resident size while a reply of 1 GiB came: {} MiB\n", peak);
}

TEST_F(FloodTest, OneFrameAtTheLimitCostsAtMostThreeTimesItsSize) {
    constexpr int kLimitMiB = 128;
    std::atomic<bool> go = false;
    sample.server.HandleStream([&](Peer& peer) {
        peer.Read();
        while (!go && !stop) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        peer.Write(Frame(7, std::string((kLimitMiB << 20) - 8, 'x')) + Frame(1002, "after the big one"));
        peer.WaitForEnd();
    });
    Process player = Play(R"(click Root/Bg/Btn_yes
until game server, form post
until game server, stream: after the big one
quit
)");
    ASSERT_TRUE(player.WaitForOutput("game server, form post", 120)) << player.Output();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long before = StatusMiB(player.Pid(), "VmRSS");
    go = true;
    const long peak = WatchPeak(player, [] { return false; });
    ASSERT_EQ(player.Wait(30), 0) << player.Output();
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LE(peak - before, 3 * kLimitMiB);
#endif
    fmt::print("a frame of {} MiB took the player from {} MiB to a peak of {} MiB\n", kLimitMiB, before,
               peak);
}

TEST_F(FloodTest, AQuitStepOrASignalEndsThePlayerWithinTwoSecondsOfTheFlood) {
    seconds = 600;
    for (const bool signal : {false, true}) {
        SCOPED_TRACE(signal ? "SIGTERM" : "a quit step");
        const Files::Path picture = sample.folder / "before_quit.png";
        Process player =
            Play(signal ? "click Root/Bg/Btn_yes\nuntil never\n"
                        : fmt::format("click Root/Bg/Btn_yes\nuntil 收到数据\nwait 3\nscreenshot {}\nquit\n",
                                      picture.string()));
        ASSERT_TRUE(player.WaitForOutput("收到数据", 120)) << player.Output();
        if (signal) {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            player.Signal(SIGTERM);
        } else {
            // Three seconds of game time: thirty frames, each of which ends although the stream floods it.
            for (const double end = Time::Real() + 30;
                 !std::filesystem::exists(picture) && Time::Real() < end;)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ASSERT_TRUE(std::filesystem::exists(picture)) << player.Output();
        }
        const double asked = Time::Real();
        player.Wait(10);
        EXPECT_LT(Time::Real() - asked, 2.0);
    }
}

}  // namespace
}  // namespace tarn
