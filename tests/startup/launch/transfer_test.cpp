// How fast the hot update moves from file to file, and how it answers a partial file that does not fit.

#include <thread>

#include "core/registry/suppliers.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/hot_update/version_list.h"
#include "startup_fixture.h"
#include "support/noise.h"

namespace tarn {
namespace {

using testing::ElementsAre;

class TransferTest : public StartupTest {
protected:
    TransferTest() { Provide<ScriptHostSupplier>(nullptr); }

    // Packages that the application does not ship, so that the update downloads them.
    void AddUnshipped(int count) {
        for (int i = 0; i < count; ++i) {
            sample.Write(fmt::format("packages/extra{0}/extra{0}.bytes", i), Noise(64 << 10, i + 1));
        }
        sample.Pack();
        const std::string list = sample.App(std::string("StreamingAssets/AssetBundles/") + kShippedListFile);
        std::string kept;
        for (const std::string& line : SplitLines(Files::ReadText(list))) {
            if (!line.empty() && !Contains(line, "\"extra")) kept.append(line).append("\n");
        }
        Files::Save(list, kept);
    }

    std::vector<std::string> RangesAsked(std::string_view path) {
        std::vector<std::string> ranges;
        for (const HttpRequest& request : sample.server.Requests(path))
            ranges.push_back(request.Header("Range"));
        return ranges;
    }
};

// Frames are paced, so that a file of 64 KiB comes within one.
TEST_F(TransferTest, AFileThatArrivesWithinAFrameCostsThatFrame) {
    constexpr int kExtra = 20;
    AddUnshipped(kExtra);
    Open();
    ASSERT_TRUE(Reaches("下载="));
    int frames = 0;
    for (const auto update = ResHotUpdate::Instance();
         update->downloadStatus != ResHotUpdate::DownloadStatus::Succeeded && frames < 10 * kExtra;
         ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        Step();
    }
    // The sample's own downloads come first.
    const int downloads = static_cast<int>(sample.TakeFetched().size());
    EXPECT_GE(downloads, kExtra);
    EXPECT_LE(frames, downloads + downloads / 4 + 2);
    ASSERT_TRUE(EntersGame());
    sample.ExpectUpToDate();
}

TEST_F(TransferTest, APartialFileOfAnotherEditionIsFetchedAgainBeforeAnyNotice) {
    sample.Pack();
    Files::Save(sample.Data("AssetBundles/script.temp"), Noise(3000, 99));
    Open();
    ASSERT_TRUE(EntersGame());
    EXPECT_THAT(RangesAsked("script.dat"), ElementsAre("bytes=3000-", "bytes=0-"));
    EXPECT_FALSE(log.Has("本地文件异常_Download=script.dat"));
    sample.ExpectUpToDate();
}

TEST_F(TransferTest, AFileThatFailsItsCheckFromTheStartGivesTheNotice) {
    sample.Pack();
    Files::Save(sample.Data("AssetBundles/script.temp"), Noise(3000, 99));
    sample.server.AddFault({.path = "script.dat", .times = 2, .corrupt = true});
    Open();
    Confirm(1);
    ASSERT_TRUE(EntersGame());
    EXPECT_THAT(RangesAsked("script.dat"), ElementsAre("bytes=3000-", "bytes=0-", "bytes=0-"));
    EXPECT_EQ(log.Take(LogType::Error), std::vector<std::string>{"本地文件异常_Download=script.dat"});
    sample.ExpectUpToDate();
}

}  // namespace
}  // namespace tarn
