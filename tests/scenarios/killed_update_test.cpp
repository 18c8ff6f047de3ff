// The real player, killed at TARN_KILLS random moments of an update.

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/assets/asset_info.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/time.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/version_list.h"
#include "support/folder_watch.h"
#include "support/noise.h"
#include "support/process.h"
#include "support/published_sample.h"
#include "support/setting.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

const std::string kArrived = "sample started";

class KilledUpdateTest : public testing::Test {
protected:
    // Each edition has another shipped package, another of the server's, and a video of its own.
    void Publish(int edition) {
        video = Noise(300'000, edition);
        sample.Write("packages/cargo/Cargo.bytes", Noise(2'000'000, edition));
        sample.Write("packages/harbour/Charts.bytes", Noise(1'000'000, edition));
        sample.Write("config/videos/trailer.mp4", video);
        sample.Pack();
    }

    // Null before the first save. Throws when they cannot be read.
    Json Settings() const {
        const std::string path = sample.Data("key_values.json");
        return Files::Exists(path) ? Json::Parse(Files::ReadText(path)) : Json();
    }
    bool HasAgreed() const { return !Settings().IsNull() && Settings().LongOr("XieYiToggle_0") == 1; }

    std::vector<std::string> Command() {
        return sample.BootCommand(std::string(HasAgreed() ? "" : "click Root/Bg/Btn_yes\n") + "until " +
                                  kArrived);
    }

    void RestoreData() {
        fs::remove_all(sample.Data());
        fs::copy(before, sample.Data(), fs::copy_options::recursive);
    }

    // Plays the update through, and gives every change that it makes to a file.
    std::vector<FolderWatch::Change> Rehearse() {
        RestoreData();
        FolderWatch watch(sample.Data());
        Process player(Command());
        std::vector<FolderWatch::Change> changes;
        while (const auto change = watch.Next([&] { return player.HasEnded(); })) changes.push_back(*change);
        ExpectSoundEnd(player);
        return changes;
    }

    // A moment is so long after so many changes, which holds on a machine of any speed. Gives the file that
    // was changed last, or nothing when the run ended first.
    std::string KillAt(size_t changeCount, double delay) {
        RestoreData();
        FolderWatch watch(sample.Data());
        Process player(Command());
        std::optional<FolderWatch::Change> last;
        while (changeCount-- > 0 && (last = watch.Next([&] { return player.HasEnded(); }))) {
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        player.Signal(SIGKILL);
        return player.Wait() == 128 + SIGKILL && last ? last->file : "";
    }

    void ExpectSoundEnd(Process& player) {
        ASSERT_EQ(player.Wait(240), 0) << player.Output();
        sample.ExpectUpToDate();
        EXPECT_THAT(ListFiles(sample.Data("VideoAssets")), ElementsAre("trailer.mp4"));
        EXPECT_TRUE(Files::ReadText(sample.Data("VideoAssets/trailer.mp4")) == video);
        EXPECT_EQ(ParseVersionList(Files::ReadText(sample.Data("res_versions_persist"))).size(),
                  ListFiles(sample.Data("AssetBundles")).size());
        EXPECT_TRUE(HasAgreed());
        EXPECT_FALSE(Files::Exists(sample.Data("key_values.json.damaged")));
    }

    void KillRepeatedly(int kills) {
        sample.server.AddFault({.path = "/tarn/", .times = -1, .bytesPerSecond = 8'000'000});
        const auto changes = Rehearse();
        const bool hadAgreed = Files::Exists(before / "key_values.json");
        std::map<std::string, std::vector<size_t>> byFile;
        for (size_t i = 0; i + 1 < changes.size(); ++i) byFile[changes[i].file].push_back(i);
        ASSERT_FALSE(HasFailure() || byFile.empty());

        const int seed = Setting("TARN_SEED", 1);
        std::mt19937 random(seed);
        std::map<std::string, int> hits;
        for (int done = 0, tries = 0; done < kills && !HasFailure(); ++tries) {
            ASSERT_LT(tries, 5 * kills + 10) << "the player keeps ending before it is killed";
            // By turns anywhere in time, and right at a write to any one file, which chance alone would miss.
            const auto& writes = std::next(byFile.begin(), random() % byFile.size())->second;
            size_t index = writes[random() % writes.size()];
            double delay = 0;
            if (done % 2 == 1) {
                const double time =
                    std::uniform_real_distribution(changes.front().time, changes.back().time)(random);
                index = std::ranges::upper_bound(changes, time, {}, &FolderWatch::Change::time) -
                        changes.begin() - 1;
                delay = time - changes[index].time;
            }
            const std::string file = KillAt(index + 1, delay);
            if (file.empty()) continue;
            ++done, ++hits[file];

            SCOPED_TRACE(
                fmt::format("seed {}: killed {:.3f} s after change {}, to {}", seed, delay, index, file));
            EXPECT_TRUE(HasAgreed() || !hadAgreed);
            Process next(Command());
            ExpectSoundEnd(next);
        }
        fmt::print("The update makes {} changes in {:.1f} s. Kills, by the file changed last:\n",
                   changes.size(), changes.back().time - changes.front().time);
        for (const auto& [file, count] : hits) fmt::print("{:4} {}\n", count, file);
    }

    PublishedSample sample;
    const fs::path before = sample.folder / "before";  // the data folder as the update finds it
    std::string video;
    const int kills = Setting("TARN_KILLS", 4);
};

TEST_F(KilledUpdateTest, AFirstStart) {
    Publish(1);
    fs::create_directory(before);
    KillRepeatedly(kills / 2);
}

TEST_F(KilledUpdateTest, AnUpdateOfAnEarlierEdition) {
    Publish(1);
    Process first(Command());
    ExpectSoundEnd(first);
    fs::rename(sample.Data(), before);
    Publish(2);
    KillRepeatedly(kills - kills / 2);
}

}  // namespace
}  // namespace tarn
