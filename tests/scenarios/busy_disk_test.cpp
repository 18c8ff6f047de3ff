// The real player on a disk that is busy writing back, where every sync takes seconds.

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/assets/asset_info.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/version_list.h"
#include "support/process.h"
#include "support/published_sample.h"

namespace tarn {
namespace {

constexpr double kSyncSeconds = 2;

struct Figures {
    double longestFrame = -1;
    int mainSyncs = -1, otherSyncs = -1;
};

Figures ReadFigures(const std::string& path) {
    const std::vector<std::string> words = Split(Trim(Files::ReadText(path)), " ");
    Figures figures;
    for (size_t i = 0; i + 1 < words.size(); i += 2) {
        if (words[i] == "longest_frame") figures.longestFrame = std::stod(words[i + 1]);
        if (words[i] == "main_syncs") figures.mainSyncs = std::stoi(words[i + 1]);
        if (words[i] == "other_syncs") figures.otherSyncs = std::stoi(words[i + 1]);
    }
    return figures;
}

// A first start copies the shipped packages, downloads the rest, writes the list of what is present and saves
// the settings as it goes. None of that may hold up a frame; the last save at the quit may.
TEST(BusyDiskTest, ABootWithAnUpdateKeepsItsFrames) {
    PublishedSample sample;
    sample.Pack();
    const std::string report = sample.folder / "frames.txt";
    std::string sanitizerOptions = "verify_asan_link_order=0";
    if (const char* inherited = std::getenv("ASAN_OPTIONS")) sanitizerOptions += std::string(":") + inherited;

    std::vector<std::string> command = {"env", "LD_PRELOAD=" BUSY_DISK_LIBRARY,
                                        fmt::format("TARN_SYNC_SECONDS={}", kSyncSeconds),
                                        "TARN_FRAME_REPORT=" + report, "ASAN_OPTIONS=" + sanitizerOptions};
    std::ranges::copy(sample.BootCommand(kAccept + kArrive), std::back_inserter(command));
    Process player(command);
    ASSERT_EQ(player.Wait(600), 0) << player.Output();
    // The quit waited for what was still being written.
    sample.ExpectUpToDate();
    EXPECT_EQ(Json::Parse(Files::ReadText(sample.Data("key_values.json"))).LongOr("XieYiToggle_0"), 1);
    EXPECT_EQ(ParseVersionList(Files::ReadText(sample.Data("res_versions_persist"))).size(),
              ListFiles(sample.Data("AssetBundles")).size());

    const Figures figures = ReadFigures(report);
    fmt::print(
        "With {} s a sync, the longest frame took {:.3f} s; {} syncs on the main thread, {} on others\n",
        kSyncSeconds, figures.longestFrame, figures.mainSyncs, figures.otherSyncs);
    EXPECT_GT(figures.otherSyncs, 0);
    EXPECT_GE(figures.longestFrame, 0);
    EXPECT_LT(figures.longestFrame, kSyncSeconds / 2);
}

}  // namespace
}  // namespace tarn
