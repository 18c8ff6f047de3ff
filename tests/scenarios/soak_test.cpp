// The real player, for TARN_SOAK_FRAMES frames in which SoakScreen.cs opens and closes screens and
// reconnects.

#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "support/process.h"
#include "support/published_sample.h"
#include "support/setting.h"

namespace tarn {
namespace {

constexpr int kFps = 30;
// A headless player draws only for a screenshot. This many frames lie between two.
constexpr int kFramesPerPicture = 47;
// Heaps and caches take so long to reach their size once the player draws.
constexpr int kWarmUpFrames = 25'000;
constexpr double kMostGrowthMiB = 4;  // the allocator takes a step of 2 now and then
// A run that draws nothing has its size once each scene has been loaded, in the fifth round. The short run
// watches fifteen rounds more, long enough for a leak of 300 KiB a round to show.
constexpr int kSettledRound = 5, kShortRounds = 20;
constexpr double kMostScriptGrowthMiB = 1;

// As the script logs it after each round.
struct Reading {
    int round, frame;
    double residentMiB, scriptMiB;
};

std::vector<Reading> ReadingsIn(const std::string& log) {
    std::vector<Reading> readings;
    for (const std::string& line : SplitLines(log)) {
        Reading read;
        if (std::sscanf(line.c_str(), "soak: round %d frame %d pages %lf script %lf", &read.round,
                        &read.frame, &read.residentMiB, &read.scriptMiB) != 4)
            continue;
        read.residentMiB *= getpagesize() / 1048576.0;
        read.scriptMiB /= 1048576;
        readings.push_back(read);
    }
    return readings;
}

std::string Show(const std::vector<Reading>& readings) {
    std::string text = "round  resident MiB  script's heap MiB\n";
    for (const Reading& read : readings)
        text += fmt::format("{:5} {:13.2f} {:18.2f}\n", read.round, read.residentMiB, read.scriptMiB);
    return text;
}

// The median of the readings between two frames, which the saw-tooth of collections does not move.
double Typical(const std::vector<Reading>& readings, double Reading::*figure, int from, int to) {
    std::vector<double> values;
    for (const Reading& read : readings) {
        if (read.frame >= from && read.frame < to) values.push_back(read.*figure);
    }
    std::ranges::sort(values);
    return At(values, values.size() / 2, "The rounds of a stretch");
}

TEST(SoakTest, ScreensAndConnectionsComeAndGoInFlatMemory) {
    const int frames = Setting("TARN_SOAK_FRAMES", 0);
    PublishedSample sample;
    const auto copy = [&](const std::string& from, const std::string& to) {
        sample.Write("packages/soak/Soak/" + to,
                     Files::ReadText(sample.folder / ("source/app/Resources/" + from)));
    };
    for (const std::string scene : {"Text", "Lists", "Toolkit", "Contacts", "BattleTest"}) {
        copy("Scenes/" + scene + ".scene.json", scene + ".scene.json");
    }
    copy("UI/Common.asset.json", "Atlas.asset.json");
    sample.Write("packages/script/ProjectSet.dll.bytes", Files::ReadText(SOAK_SCRIPT));
    // The log console keeps every line on purpose, and a released game has none.
    sample.Edit("config/shipped/Config.json", "\"showBug\": true", "\"showBug\": false");
    sample.Pack();

    std::string steps = "click Root/Bg/Btn_yes\n";
    for (int round = 1; round <= kShortRounds; ++round)
        steps += fmt::format("until soak: round {} frame\n", round);
    for (int frame = 0; frame < frames; frame += kFramesPerPicture) {
        steps += fmt::format("wait {}\nscreenshot {}\n", 1.0 * kFramesPerPicture / kFps,
                             sample.folder / "last.png");
    }
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer holds freed blocks back for a while, so resident memory would climb and fall
    // by tens of MiB that say nothing of the player's own.
    const char* options = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", fmt::format("{}:quarantine_size_mb=0", options ? options : "").c_str(), 1);
#endif
    Process player(sample.BootCommand(steps, {.fps = kFps}));
    const int status = player.Wait(240 + frames / 10);
    const std::string log = player.Output();
    ASSERT_EQ(status, 0) << log.substr(log.size() - std::min<size_t>(log.size(), 20'000));

    const std::vector<Reading> readings = ReadingsIn(log);
    ASSERT_GE(readings.size(), size_t{kShortRounds});
    EXPECT_GE(sample.server.Requests("/game/form").size(), readings.size());
    if (frames == 0) {
        const Reading &settled = readings[kSettledRound - 1], &last = readings.back();
        EXPECT_LT(last.residentMiB - settled.residentMiB, kMostGrowthMiB) << Show(readings);
        EXPECT_LT(last.scriptMiB - settled.scriptMiB, kMostScriptGrowthMiB) << Show(readings);
        return;
    }

    const int first = readings[kShortRounds - 1].frame, tenth = frames / 10;
    fmt::print("{} rounds in {} frames\n  frame  resident MiB  script's heap MiB\n", readings.size(),
               readings.back().frame - readings[0].frame);
    const auto during = [&](auto figure, int from) {
        return Typical(readings, figure, first + from, first + from + tenth);
    };
    for (int from = 0; from + tenth <= frames; from += tenth) {
        fmt::print("{:7} {:13.1f} {:18.1f}\n", from + tenth, during(&Reading::residentMiB, from),
                   during(&Reading::scriptMiB, from));
    }
    if (frames < 2 * kWarmUpFrames)
        GTEST_SKIP() << "Memory is checked after at least " << 2 * kWarmUpFrames << " frames";
    EXPECT_LT(during(&Reading::residentMiB, frames - tenth) - during(&Reading::residentMiB, kWarmUpFrames),
              kMostGrowthMiB);
}

}  // namespace
}  // namespace tarn
