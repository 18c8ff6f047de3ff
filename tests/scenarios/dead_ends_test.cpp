// The real player where start-up could wait for ever, or forget what it had done.

#include <csignal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/assets/asset_info.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/update_progress.h"
#include "startup/hot_update/version_list.h"
#include "support/noise.h"
#include "support/process.h"
#include "support/published_sample.h"

namespace tarn {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class DeadEndsTest : public testing::Test {
protected:
    // At a fixed 10 frames per second unless `realTime`, in which frames take as long as they take.
    std::vector<std::string> Command(const std::string& steps, bool realTime = false) {
        return sample.BootCommand(steps, {.fps = realTime ? 0 : 10});
    }

    std::string Boot(const std::string& steps, int expectedStatus = 0) {
        Process player(Command(steps));
        EXPECT_EQ(player.Wait(240), expectedStatus) << player.Output();
        return player.Output();
    }

    // The bytes of a package that the persisted list counts as present.
    std::int64_t Present(const std::string& name) const {
        for (const AssetInfo& record :
             ParseVersionList(Files::ReadText(sample.Data("res_versions_persist")))) {
            if (record.name == name) return record.size;
        }
        return -1;
    }

    PublishedSample sample;
};

TEST_F(DeadEndsTest, ADownloadThatStopsFailsOnceNothingComesForTheStallTime) {
    sample.Pack();
    Files::Save(sample.App("Resources/Settings/Downloads.json"), R"({"stallSeconds": 1})");
    sample.server.AddFault({.path = "script.dat", .stallAfter = 3000});
    const std::string log = Boot(kAccept + "until 下载失败=script.dat\n" + kConfirm + kArrive);
    sample.server.ClearFaults();
    EXPECT_THAT(log, HasSubstr("Operation too slow"));
    sample.ExpectUpToDate();
}

TEST_F(DeadEndsTest, ADamagedShippedListIsNamedAndExitsWithOne) {
    sample.Pack();
    const std::string list = sample.App(std::string("StreamingAssets/AssetBundles/") + kShippedListFile);
    const std::string sound = Files::ReadText(list);
    Files::Save(list, sound + R"({"name": "settings.dat", "md5": "0", "size": 285})" + "\n");
    EXPECT_THAT(
        Boot(kAccept + "wait 600\n", 1),
        AllOf(HasSubstr(fmt::format("The game cannot start: res_versions_streaming, line {}: settings.dat "
                                    "has the MD5 \"0\"",
                                    std::ranges::count(sound, '\n') + 1)),
              Not(HasSubstr("配置下载失败"))));
}

// The packages' folder is a small disk of its own, which fills in the middle of the fonts' download.
TEST_F(DeadEndsTest, AFullDiskInMidDownloadExitsWithOneAndCountsNothingOfThePartialFile) {
    sample.Pack();
    const std::string packages = sample.Data("AssetBundles");
    std::filesystem::create_directories(packages);
    std::vector<std::string> command = {"unshare",
                                        "--user",
                                        "--map-root-user",
                                        "--mount",
                                        "sh",
                                        "-c",
                                        R"(mount -t tmpfs -o size=1m tmpfs "$0" && exec "$@")",
                                        packages};
    for (std::string& word : Command(kAccept + "wait 600\n")) command.push_back(std::move(word));
    Process player(command);
    ASSERT_EQ(player.Wait(240), 1) << player.Output();
    EXPECT_THAT(player.Output(), HasSubstr("下载失败=fonts.dat=Disk full. Path"));
    EXPECT_EQ(Present("fonts.dat"), 0);

    Boot(kArrive);
    sample.ExpectUpToDate();
}

// The total of the downloads is forgotten at once, or the next update's bar would start near its end. The
// update is short, so that the run is killed within the second after it, before the settings' own save.
TEST_F(DeadEndsTest, AKillRightAfterTheDownloadsLeavesNoTotalForTheNextUpdate) {
    sample.Pack();
    Boot(kAccept + kArrive);
    const auto publish = [&](int edition) {
        std::string text;  // as a .NET assembly stores it
        for (const char letter : fmt::format("edition {}", edition - 1)) text += {letter, '\0'};
        sample.Edit("packages/script/ProjectSet.dll.bytes", text,
                    ReplaceAll(text, std::to_string(edition - 1), std::to_string(edition)));
        sample.Pack();
    };

    sample.Write("packages/harbour/Charts.bytes", Noise(1'000'000, 2));
    publish(2);
    Process player(Command(kArrive, true));
    ASSERT_TRUE(player.WaitForOutput("进入游戏")) << player.Output();
    player.Signal(SIGKILL);
    ASSERT_EQ(player.Wait(), 128 + SIGKILL);
    EXPECT_THAT(player.Output(), HasSubstr("下载=0.00M + 1."));
    EXPECT_EQ(Json::Parse(Files::ReadText(sample.Data("key_values.json"))).Find("LastTotalSize"), nullptr);

    publish(3);
    const double script = FileSize(sample.Package("script.dat"));
    EXPECT_THAT(Boot(kArrive), HasSubstr(fmt::format("下载=0.00M + {0:.2f}M = {0:.2f}M", ToMiB(script))));
}

// Without its size the record would read as an empty file, and the package would be fetched at every start.
TEST_F(DeadEndsTest, AListedPackageWithoutASizeIsNamedAndTheListFetchedAgain) {
    sample.Pack();
    const std::string list = sample.Package(kRemoteListFile), sound = Files::ReadText(list);
    std::string damaged;
    size_t line = 0;
    for (const AssetInfo& record : ParseVersionList(sound)) {
        damaged += record.name == "script.dat" ? Json::Of({{"name", record.name}, {"md5", record.md5}}).Dump()
                                               : record.ToJson().Dump();
        damaged += "\n";
        if (record.name == "script.dat") line = std::ranges::count(damaged, '\n');
    }
    Files::Save(list, damaged);
    const std::string named = fmt::format("res_versions_remote, line {}: script.dat lacks a size", line);
    Process player(Command(kAccept + "until " + named + "\nwait 2\n" + kConfirm + kArrive, true));
    ASSERT_TRUE(player.WaitForOutput(named)) << player.Output();
    Files::Save(list, sound);
    EXPECT_EQ(player.Wait(240), 0) << player.Output();
    sample.ExpectUpToDate();

    sample.TakeFetched();
    Boot(kArrive);
    EXPECT_THAT(sample.TakeFetched(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarn
