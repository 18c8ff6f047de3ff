// How fast the hot update moves from file to file, and how it answers a partial file that does not fit.

#include <thread>

#include "core/registry/suppliers.h"
#include "engine/base/digest.h"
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

// Adds control over which packages are downloaded and which are copied, a count of the frames that
// this takes, and a view of the byte ranges that the server was asked for.
class TransferTest : public StartupTest {
protected:
    TransferTest() { Provide<ScriptHostSupplier>(nullptr); }

    // Packages of 64 KiB. Those that the application does not ship are downloaded, the others copied.
    void AddPackages(int count, bool shipped) {
        for (int i = 0; i < count; ++i) {
            // Each package gets a seed of its own, so that no two have the same content.
            sample.Write(fmt::format("packages/extra{0}/extra{0}.bytes", i), Noise(64 << 10, i + 1));
        }
        sample.Pack();
        if (shipped) return;
        const std::string list = sample.App(std::string("StreamingAssets/AssetBundles/") + kShippedListFile);
        std::string kept;
        for (const std::string& line : SplitLines(Files::ReadText(list))) {
            // A package that is missing from the shipped list counts as not shipped, although its
            // file stays in the application's folder. The quote before the name limits the match
            // to names that begin with "extra".
            if (!line.empty() && !Contains(line, "\"extra")) kept.append(line).append("\n");
        }
        Files::Save(list, kept);
    }

    // Frames are paced, so that a file of 64 KiB comes within one.
    int PacedFramesUntil(const std::function<bool()>& done) {
        int frames = 0;
        // The condition is tested before each frame, so the result is the number of frames
        // stepped, and 0 if it held already. The limit ends a run that hangs, and its 1000 then
        // fails the caller's comparison.
        for (; !done() && frames < 1000; ++frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            Step();
        }
        return frames;
    }

    // One entry for each request, in the order of arrival, so repeated requests for a file show up
    // too.
    std::vector<std::string> RangesAsked(std::string_view path) {
        std::vector<std::string> ranges;
        for (const HttpRequest& request : sample.server.Requests(path))
            ranges.push_back(request.Header("Range"));
        return ranges;
    }
};

TEST_F(TransferTest, AFileThatArrivesWithinAFrameCostsThatFrame) {
    AddPackages(20, false);
    Open();
    // Counting starts when the downloads do, so that the frames spent on the check and the lists
    // stay out of it.
    ASSERT_TRUE(Reaches("下载="));
    const int frames = PacedFramesUntil(
        [] { return ResHotUpdate::Instance()->downloadStatus == ResHotUpdate::DownloadStatus::Succeeded; });
    // The sample's own downloads are among them.
    const int downloads = static_cast<int>(sample.TakeFetched().size());
    EXPECT_GE(downloads, 20);
    // With 20 downloads this allows 19 to 27 frames. One may have begun before the count did, and
    // a quarter more is left for slow frames. A second frame for every file would need about 40
    // and fail.
    EXPECT_THAT(frames,
                testing::AllOf(testing::Ge(downloads - 1), testing::Le(downloads + downloads / 4 + 2)));
    ASSERT_TRUE(EntersGame());
    sample.ExpectUpToDate();
}

TEST_F(TransferTest, ACopyThatIsReadWithinAFrameCostsThatFrame) {
    AddPackages(20, true);
    Open();
    ASSERT_TRUE(Reaches("复制="));
    const int frames = PacedFramesUntil([&] { return log.Has("AB包复制结束"); });
    int copies = 0;
    for (const std::string& line : log.Lines()) {
        // Each match replaces the one before, so the last line with a count decides. The 5 skips
        // "Move=", and stoi stops at the first character that is no digit.
        if (const size_t at = line.find("Move="); at != line.npos) copies = std::stoi(line.substr(at + 5));
    }
    EXPECT_GE(copies, 20);
    EXPECT_THAT(frames, testing::AllOf(testing::Ge(copies - 1), testing::Le(copies + copies / 4 + 2)));
    ASSERT_TRUE(EntersGame());
    sample.ExpectUpToDate();
}

// An earlier start fetched 100,000 bytes of other files, and 60% of "big.dat", which is the first download.
// This one's bar goes on where that one stopped, and its speed counts none of the bytes that were here.
TEST_F(TransferTest, AResumedDownloadShowsTheEarlierProgressAndOnlyItsNewBytesInTheSpeed) {
    constexpr int kArrives = 3000;
    sample.Write("packages/big/Big.bytes", Noise(1 << 20, 5));
    // No extra packages are wanted here, but the call also packs the sample, which must happen
    // after big.dat has got its content.
    AddPackages(0, false);
    const std::string list = sample.App(std::string("StreamingAssets/AssetBundles/") + kShippedListFile);
    std::string kept;
    for (const std::string& line : SplitLines(Files::ReadText(list))) {
        // Without its line in the shipped list the package has to be downloaded.
        if (!line.empty() && !Contains(line, "\"big.dat\"")) kept.append(line).append("\n");
    }
    Files::Save(list, kept);

    const std::string big = Files::ReadText(sample.Package("big.dat"));
    const std::int64_t present = std::ssize(big) * 6 / 10;
    const std::string partial = sample.Data("AssetBundles/big.temp");
    Files::Save(partial, big.substr(0, present));
    AssetList records = ParseVersionList(Files::ReadText(sample.Package(kRemoteListFile)));
    double remaining = 0;
    // The size is first read as the full one, to add up what is still to come, and then
    // overwritten with the number of bytes present. Turned round, the sum would be wrong.
    for (AssetInfo& record : records) {
        const bool isBig = record.name == "big.dat";
        if (!Contains(kept, "\"" + record.name + "\""))
            remaining += isBig ? record.size - present : record.size;
        record.size = isBig ? present : 0;
    }
    const std::string persisted = FormatVersionList(records);
    Files::Save(PersistedList::persistFilePath(), persisted);
    // The digest must be that of the very text saved above, since the two are stored apart and
    // have to agree.
    KeyValues().SetString("md5_persist", Md5(AsBytes(persisted)));
    // If big.dat had 1,000,000 bytes and the other downloads 500,000, then 900,000 would remain
    // and the total would be 1,600,000. The bar would go on from 700,000, and the 3000 new bytes
    // would make it 43.9%.
    const double total = remaining + present + 100'000;
    KeyValues().SetFloat("LastTotalSize", static_cast<float>(total));

    sample.server.AddFault({.path = "big.dat", .stallAfter = kArrives});
    Open();
    // Every speed shown is what came in this start over a sample of 0.25 s at the least, or the trickle
    // shown for nothing at all.
    int fastest = 0, frames = 0;
    const auto watch = [&] {
        const Ref<SceneObject> line = SceneObject::Find("Text_Progress");
        const std::string shown = line && line->IsActive() ? line->Require<Text>().GetText() : "";
        if (const size_t unit = shown.find(" KiB/s"); unit != shown.npos) {
            // The number stands between the last bracket before the unit and the unit itself, so
            // "(12 KiB/s" gives 12.
            fastest = std::max(fastest, std::stoi(shown.substr(shown.rfind('(', unit) + 1)));
        }
    };
    ASSERT_TRUE(StepUntil([&] {
        watch();
        // Frames are counted only once the last byte is in, because && stops at the first
        // condition until then. The 60 frames give a wrong speed the time to appear.
        return FileSize(partial) == present + kArrives && ++frames > 60;
    }));
    EXPECT_EQ(TextAt("Text_Percent"), fmt::format("{:.1f}%", 100 * (present + kArrives + 100'000) / total));
    // 3000 bytes in 0.25 s are 11.7 KiB/s, so the 19 decides. Counting the bytes already present
    // would give a figure far beyond it.
    EXPECT_LE(fastest, std::max(kArrives / 1024.0 / 0.25, 19.0));
    sample.server.ClearFaults();
}

TEST_F(TransferTest, APartialFileOfAnotherEditionIsFetchedAgainBeforeAnyNotice) {
    sample.Pack();
    // These 3000 bytes do not belong to the published package, which only the check of the
    // finished file can reveal.
    Files::Save(sample.Data("AssetBundles/script.temp"), Noise(3000, 99));
    Open();
    ASSERT_TRUE(EntersGame());
    // The first request continues the partial file. When the result fails its check, the second
    // starts from nothing, without asking the player.
    EXPECT_THAT(RangesAsked("script.dat"), ElementsAre("bytes=3000-", "bytes=0-"));
    EXPECT_FALSE(log.Has("本地文件异常_Download=script.dat"));
    sample.ExpectUpToDate();
}

TEST_F(TransferTest, AFileThatFailsItsCheckFromTheStartGivesTheNotice) {
    sample.Pack();
    Files::Save(sample.Data("AssetBundles/script.temp"), Noise(3000, 99));
    // Two spoilt replies cover both the continued download and the fresh one after it. The third,
    // which follows the confirmation, is sound.
    sample.server.AddFault({.path = "script.dat", .times = 2, .corrupt = true});
    Open();
    Confirm(1);
    ASSERT_TRUE(EntersGame());
    EXPECT_THAT(RangesAsked("script.dat"), ElementsAre("bytes=3000-", "bytes=0-", "bytes=0-"));
    // The failure of the continued download is not logged as an error, so there is exactly one.
    EXPECT_EQ(log.Take(LogType::Error), std::vector<std::string>{"本地文件异常_Download=script.dat"});
    sample.ExpectUpToDate();
}

}  // namespace
}  // namespace tarn
