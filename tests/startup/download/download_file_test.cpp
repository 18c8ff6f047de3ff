/*
 * Runs the shared downloader against a local HTTP server that can be told to misbehave, then
 * checks the files on disk, the reports, the errors and the requests sent. A test stages bytes in
 * the partial file, queues a fault, starts the transfer and steps the engine until an error or a
 * full report arrives. Since the downloader outlives a test step, an address has to be stopped
 * before it can start afresh. The last tests call the handler and the naming of partial files
 * directly.
 */
#include "startup/download/download_file.h"

#include <csignal>

#include <sys/resource.h>

#include "app/serve/local_server.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "startup/download/download_file_handler.h"
#include "startup/download/partial_file.h"
#include "support/engine_test.h"
#include "support/noise.h"

namespace tarn::DownLoad {
namespace {

using testing::HasSubstr;

class DownloadFileThreads : public EngineTest {
protected:
    struct Report {
        float total, fraction;
        bool operator==(const Report&) const = default;
    };

    // The path holds .dat twice, so a partial name made by replacing the first one would miss
    // a.dat.b.temp.
    DownloadFileThreads() { server.Answer("/a.dat.b.dat", content); }

    void Start() {
        DownLoadFile::Instance().DownLoadRes(
            url, folder / "files",
            [this](float total, float fraction) {
                reports.push_back({total, fraction});
            },
            [this](std::string error) { errors.push_back(error); });
    }

    // Either callback can end the wait. The two further steps give a surplus report or error time
    // to arrive, so that the tests' counts can catch it.
    void Finish() {
        ASSERT_TRUE(
            StepUntil([&] { return !errors.empty() || (!reports.empty() && reports.back().fraction == 1); }));
        Step(2);
    }

    // From a clean start, with an old target and `held` in the partial file.
    void Download(std::string_view held, Fault fault) {
        // The stop comes first because a running or failed address ignores a new start.
        DownLoadFile::Instance().StopDownLoad();
        reports.clear();
        errors.clear();
        Files::Save(target, "old");
        Files::Save(partial, held);
        server.AddFault(fault);
        Start();
        Finish();
    }

    const std::string content = Noise(1'000'000);
    const std::string target = folder / "files/a.dat.b.dat", partial = folder / "files/a.dat.b.temp";
    LocalServer server;
    const std::string url = server.Url("/a.dat.b.dat");
    std::vector<Report> reports;
    std::vector<std::string> errors;
};

// A resumed answer is appended to the 300 held bytes, while one that ignores the range begins at
// byte 0 and has to replace them. With the partial file already whole, the request starts at byte
// 1000000, where nothing is left to send, and still has to end in success.
TEST_F(DownloadFileThreads, EndsWithTheWholeFileHoweverTheServerResumes) {
    const struct {
        const char* name;
        size_t held;
        Fault fault;
        float total;
    } cases[] = {
        {"fresh", 0, {}, 1e6},
        {"resumed", 300, {}, 1e6},
        {"range ignored", 300, {.ignoreRange = true}, 1e6},
        {"killed before the rename", content.size(), {}, 1e6},
        {"no length", 0, {.ignoreRange = true, .omitLength = true}, 0},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        Download(content.substr(0, one.held), one.fault);
        ASSERT_THAT(errors, testing::IsEmpty());
        EXPECT_EQ(server.Requests().back().Header("Range"), fmt::format("bytes={}-", one.held));
        EXPECT_TRUE(Files::ReadText(target) == content);
        EXPECT_FALSE(Files::Exists(partial));
        EXPECT_EQ(reports.back(), (Report{one.total, 1}));
        EXPECT_EQ(std::ranges::count_if(reports, [](Report report) { return report.fraction >= 1; }), 1);
        // Taking the digest hands it over once, so the second call no longer finds it.
        EXPECT_EQ(DownLoadFile::Instance().TakeArrivedMD5(url), Md5(AsBytes(content)));
        EXPECT_EQ(DownLoadFile::Instance().TakeArrivedMD5(url), "");
    }
}

// In the second round the digest has to take in the 2500000 bytes on disk before the 2500000 that
// arrive.
TEST_F(DownloadFileThreads, HashesWhatArrivesAfterWhatWasThere) {
    const std::string large = Noise(5'000'000, 7);
    server.Answer("/a.dat.b.dat", large);
    for (const size_t held : {0, 2'500'000}) {
        SCOPED_TRACE(held);
        Download(large.substr(0, held), {});
        ASSERT_THAT(errors, testing::IsEmpty());
        EXPECT_EQ(DownLoadFile::Instance().TakeArrivedMD5(url), Md5(AsBytes(large)));
    }
}

// Cut after 1000 bytes, a transfer resumed at 300 keeps 300 + 1000 = 1300. An error page, or a
// range that starts elsewhere than asked, must add nothing, or a later resume would build on wrong
// bytes.
TEST_F(DownloadFileThreads, ABadAnswerSparesTheTargetAndLeavesOnlyGoodBytes) {
    const struct {
        const char* name;
        Fault fault;
        size_t kept;
    } cases[] = {
        {"error page", {.status = 500}, 300},
        {"redirect to nowhere", {.status = 302}, 300},
        {"range from elsewhere", {.shiftRange = 1}, 300},
        {"cut", {.cutAfter = 1000}, 1300},
        {"cut without a length", {.omitLength = true, .cutAfter = 1000}, 1300},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        Download(content.substr(0, 300), one.fault);
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(Files::ReadText(target), "old");
        EXPECT_TRUE(Files::ReadText(partial) == content.substr(0, one.kept));
    }

    Download(content + "more than the server has", {});
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("416")));
}

// Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; once it is ignored,
// the write fails with an error instead. Only the soft limit is lowered, so that it can be raised
// again without privileges.
TEST_F(DownloadFileThreads, AChunkThatCannotBeWrittenEndsTheTransfer) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{500'000, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    Download("", {});
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr(partial)));
    EXPECT_EQ(Files::ReadText(target), "old");
}

// The notice deletes the partial file in any case; closing it at once lets the disk have its space back.
TEST_F(DownloadFileThreads, AFullDiskReleasesThePartialFileAtOnce) {
    const auto heldOpen = [] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            // A descriptor may close between listing and reading; the error code then yields an
            // empty path instead of an exception.
            std::error_code gone;
            count += std::filesystem::read_symlink(entry.path(), gone) == "/dev/full";
        }
        return count;
    };
    std::filesystem::create_directories(folder / "files");
    // Writes to /dev/full fail with ENOSPC, which imitates a full disk without filling one.
    std::filesystem::create_symlink("/dev/full", partial);
    Start();
    Finish();
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("Disk full. Path")));
    EXPECT_FALSE(std::filesystem::is_symlink(partial));
    EXPECT_EQ(heldOpen(), 0);
    log.Take(LogType::Exception);  // this scene has no UI root for the notice
}

TEST_F(DownloadFileThreads, ARunningOrFailedAddressIsIgnoredUntilStoppedAndThenResumes) {
    // The first request uses up the 404 and the second the stall. A start that was wrongly let
    // through would add a request, which the count of 3 below would show.
    server.AddFault({.status = 404});
    server.AddFault({.stallAfter = 250'000});
    Start();
    Finish();
    Start();
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(HasSubstr("404 Not Found")));

    DownLoadFile::Instance().StopDownLoad();
    Start();
    Start();
    ASSERT_TRUE(StepUntil([&] { return !reports.empty() && reports.back() == Report{1e6, 0.25}; }));
    DownLoadFile::Instance().StopDownLoad();
    reports.clear();
    Step(2);
    EXPECT_TRUE(reports.empty() && errors.empty());

    Start();
    Finish();
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(server.Requests().back().Header("Range"), "bytes=250000-");
    EXPECT_TRUE(Files::ReadText(target) == content);
}

TEST_F(DownloadFileThreads, ProbesASizeWithoutWaitingForTheBody) {
    // The body stops after one byte, so the size has to come from the head of the answer.
    server.AddFault({.stallAfter = 1});
    std::vector<float> sizes;
    for (const std::string& address : {url, server.Url("/missing")}) {
        const size_t before = sizes.size();
        DownLoadFile::Instance().GetFileSize(address, [&](float size) { sizes.push_back(size); });
        ASSERT_TRUE(StepUntil([&] { return sizes.size() > before; }));
    }
    EXPECT_THAT(sizes, testing::ElementsAre(1e6, 0));
}

// 5 << 30 is 5368709120, which a 32-bit count would wrap to 1073741824. The head's rangeStart
// equals the held length, so the three bytes are appended, and the length is read back under the
// final name.
TEST(DownloadFileHandlerTest, CountsBeyondFourGibibytes) {
    constexpr std::int64_t kHeld = 5LL << 30;
    const TempFolder folder;
    Files::Save(folder / "huge.temp", "");
    std::filesystem::resize_file(folder / "huge.temp", kHeld);

    DownloadFileHandler handler(folder.Path(), "huge.dat");
    handler.OnHead({.status = 206, .contentLength = 3, .rangeStart = kHeld});
    handler.OnData(AsBytes("end"));
    handler.CompleteContent();
    EXPECT_EQ(handler.SumLength(), kHeld + 3);
    EXPECT_EQ(DownloadFileHandler::GetFileLength(folder / "huge.dat"), kHeld + 3);
}

TEST(PartialFileTest, ReplacesOnlyTheLastExtensionOfTheLastSegment) {
    EXPECT_EQ(PartialFileName("a.dat/b.dat.dat"), "a.dat/b.dat.temp");
    EXPECT_EQ(PartialFileName("v1.0/plain"), "v1.0/plain.temp");
}

}  // namespace
}  // namespace tarn::DownLoad
