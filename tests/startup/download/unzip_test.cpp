/*
 * Checks the extractor and the job that downloads an archive and unpacks it. Archives are written
 * by the engine's own zip writer, some are then damaged byte by byte, and the extractor runs while
 * the test steps the engine. Results are read from the output folder, the log and the reports,
 * where 10000 means complete. One test holds a worker in the middle of a write to show that
 * teardown does not wait for it.
 */
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/serve/local_server.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "startup/unzip/download_and_unzip.h"
#include "startup/unzip/ungzip.h"
#include "support/engine_test.h"
#include "support/noise.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// The archive with four bytes of its first entry's directory record replaced.
std::string Patched(std::string archive, size_t offset, std::uint32_t value) {
    // The value's bytes go in as they lie in memory, which matches the zip format on little-endian
    // machines. The length stays the same, so the offsets stored in the archive still hold.
    return archive.replace(archive.find("PK\1\2") + offset, 4, reinterpret_cast<const char*>(&value), 4);
}
// Offsets within a central directory record, counted from its signature.
constexpr size_t kChecksum = 16, kSize = 24, kAttributes = 38;

class UnzipThreads : public EngineTest {
protected:
    using Entries = std::map<std::string, Bytes>;

    std::string Archive(const Entries& entries) {
        WriteZip(archive, entries);
        return Files::ReadText(archive);
    }

    static Entries Many() {
        Entries entries{{"empty/", {}}, {"zero", {}}};
        // Sizes run from 0 to 29500 bytes over seven folders, so files share parents and one more
        // of them is empty.
        for (int i = 0; i < 60; ++i)
            entries[fmt::format("d{}/{}.bin", i % 7, i)] = ToBytes(Noise(i * 500, i + 1));
        return entries;
    }

    Ref<UNGZIP> Start() {
        reports.clear();
        return UNGZIP::StartUNZIP(
            [this](std::string error, int progress) { reports.emplace_back(error, progress); }, archive, out);
    }

    void Extract() {
        const auto extractor = Start();
        // The reference turns false once the extractor is gone, which marks the end after success
        // and failure alike.
        ASSERT_TRUE(StepUntil([&] { return !extractor; }));
    }

    const std::string archive = folder / "pack.zip", out = folder / "out/";
    std::vector<std::pair<std::string, int>> reports;
};

TEST_F(UnzipThreads, ExtractsEveryEntryOverWhatIsThere) {
    const Entries entries = Many();
    Archive(entries);
    Files::Save(out + "zero", "longer than the new content");
    const auto extractor = Start();
    // A second task on the same extractor must not lead to a second report of completion.
    extractor->StartTask(extractor->MainThreadsUnZIP());
    ASSERT_TRUE(StepUntil([&] { return !extractor; }));

    for (const auto& [name, content] : entries) {
        EXPECT_TRUE(name.ends_with('/') ? fs::is_directory(out + name)
                                        : Files::ReadBytes(out + name) == content)
            << name;
    }
    // Pairs compare by error first and progress second, so with equal errors this means that
    // progress never goes back.
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    EXPECT_EQ(std::ranges::count(reports, std::pair(""s, 10000)), 1);
}

TEST_F(UnzipThreads, AMissingOrEmptyArchiveEndsAtOnce) {
    Extract();
    EXPECT_THAT(reports, ElementsAre(Pair("压缩文件不存在！:" + archive, 0)));
    // An end record alone, 4 + 18 = 22 bytes, is a valid archive with no entries.
    Files::Save(archive, "PK\5\6"s + std::string(18, '\0'));
    Extract();
    EXPECT_THAT(reports, ElementsAre(Pair("", 10000)));
}

TEST_F(UnzipThreads, ABadArchiveIsReportedOnceAndWritesNothing) {
    const std::string good = Archive({{"a", Bytes(5000, 'x')}});
    // The entry really has 5000 bytes, so 10 is too few and 2000000000 too many, while 3000000000
    // is above the limit of 2147483647. Unix modes sit in the upper 16 bits of the attributes,
    // where 0120777 marks a symbolic link. The escaping names use slashes, backslashes and an
    // absolute path.
    const std::pair<std::string, std::string> cases[] = {
        {good.substr(0, good.size() - 10), "pack.zip"},
        {Patched(good, kChecksum, 1), "CRC"},
        {Patched(good, kSize, 10), "longer than announced"},
        {Patched(good, kSize, 2'000'000'000), "shorter than announced"},
        {Patched(good, kSize, 3'000'000'000), "加载数据大小超过2147483647"},
        {Patched(good, kAttributes, 0120777u << 16), "is a link"},
        {Archive({{"../escaped", {1}}}), "escaped"},
        {Archive({{"b\\..\\..\\escaped", {1}}}), "escaped"},
        {Archive({{folder / "escaped", {1}}}), "escaped"},
    };
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(reason);
        Files::Save(archive, bytes);
        Extract();
        // Reports of no progress and no error may come before the failure; what is left has to be
        // the one error.
        std::erase(reports, std::pair(""s, 0));
        EXPECT_THAT(reports, ElementsAre(Pair(HasSubstr(reason), 0)));
        EXPECT_TRUE(fs::is_empty(out));
        EXPECT_FALSE(fs::exists(folder / "escaped"));
    }
}

TEST_F(UnzipThreads, AFailedWriteIsNeverReportedAsComplete) {
    Archive(Many());
    // A folder where the file should go makes opening it for writing fail.
    fs::create_directories(out + "zero");
    Extract();
    EXPECT_THAT(reports.back(), Pair(HasSubstr("zero"), testing::Lt(10000)));
    EXPECT_TRUE(log.Has("error file name : " + out + "zero"));
}

TEST_F(UnzipThreads, DestroyedFromOutsideItStopsInSilence) {
    Archive(Many());
    DestroyAtOnce(Start()->Owner());
    Step(2);
    EXPECT_TRUE(reports.empty());
}

size_t ThreadsOfThisProcess() {
    const auto tasks = fs::directory_iterator("/proc/self/task");
    return static_cast<size_t>(std::distance(fs::begin(tasks), fs::end(tasks)));
}

// The first entry's target is a pipe that nobody drains, so the one worker (the process may use one
// processor) is held in the middle of writing it when the extractor goes. It holds the second entry too,
// which takes its batch over ten MiB, so that it has not claimed the third.
TEST_F(UnzipThreads, TearingDownWaitsForNoWorkerWhileEachWritesWhatItHolds) {
    const Bytes first = ToBytes(Noise(1 << 20)), second = ToBytes(Noise(10 << 20, 2));
    Archive({{"a", first}, {"b", second}, {"c", {2}}});
    fs::create_directories(out);
    ASSERT_EQ(mkfifo((out + "a").c_str(), 0600), 0);
    // Opening a pipe for writing waits for a reader, so this end is opened first; O_NONBLOCK lets
    // it open without a writer.
    const int pipe = open((out + "a").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);

    cpu_set_t allowed, one;
    sched_getaffinity(0, sizeof(allowed), &allowed);
    CPU_ZERO(&one);
    for (int cpu = 0; !CPU_COUNT(&one); ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &one);
    }
    std::jthread([] {}).join();  // the thread sanitizer starts one of its own with the first thread
    const size_t threadsBefore = ThreadsOfThisProcess();
    // The mask is narrow just while the extractor starts, so that it counts one processor, and
    // this thread gets its full mask back right after.
    sched_setaffinity(0, sizeof(one), &one);
    const auto extractor = Start();
    sched_setaffinity(0, sizeof(allowed), &allowed);
    EXPECT_TRUE(log.Has("SystemInfo.processorCount = 1 allFileCount:3"));
    // Readable data proves that the worker has begun on the first entry. One MiB does not fit in a
    // pipe's default buffer, so the worker stays blocked until the drain starts.
    pollfd ready{.fd = pipe, .events = POLLIN};
    ASSERT_EQ(poll(&ready, 1, 10'000), 1);
    // The worker writes too: no thread beside it does.
    EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore + 1);

    // Drained a second later, so that a teardown that waited would take that long.
    Bytes drained;
    std::jthread drain([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // Back to blocking reads, so the loop ends when the writer closes and not at a moment when
        // the pipe is empty.
        fcntl(pipe, F_SETFL, 0);
        std::uint8_t piece[65536];
        for (ssize_t count; (count = read(pipe, piece, sizeof(piece))) > 0;)
            drained.insert(drained.end(), piece, piece + count);
    });
    const double before = Time::Real();
    DestroyAtOnce(extractor->Owner());
    EXPECT_LT(Time::Real() - before, 0.5);
    drain.join();
    close(pipe);

    ASSERT_TRUE(StepUntil([&] { return log.Has("线程关闭"); }));
    Step(2);
    EXPECT_TRUE(drained == first);
    EXPECT_TRUE(Files::ReadBytes(out + "b") == second);
    EXPECT_FALSE(fs::exists(out + "c"));
    EXPECT_TRUE(reports.empty());
}

TEST_F(UnzipThreads, AJobRetriesAShortDownloadExtractsItAndNeverRepeatsTheWork) {
    using namespace hdq::down;
    const std::string bytes = Archive({{"maps/sea.txt", ToBytes("blue")}}), data = App().persistentDataPath;
    LocalServer server;
    // One byte short of downLoadSize, which has to count as a failed download.
    server.Answer("/b/pack.zip", bytes.substr(1));
    Files::Save(data + "/pack.zip", "of another size");

    std::vector<DownStatic> states;
    const auto start = [&] {
        DownLoadAndUnZip(
            {.downLoadPath = server.Url("/b/pack.zip"), .downLoadSize = std::to_string(bytes.size())},
            [&](DownStatic state, std::string error, int progress) {
                if (states.empty() || states.back() != state) states.push_back(state);
                reports.emplace_back(error, progress);
            });
    };
    start();
    ASSERT_TRUE(StepUntil([&] { return states.back() == DownStatic::error; }));
    EXPECT_THAT(reports.back(), Pair("下载出错 5秒后重新下载", 0));
    server.Answer("/b/pack.zip", bytes);
    // The retry is due 5 seconds after the failure, so at 4.9 the state must not have changed.
    Run(4.9);
    EXPECT_EQ(states.back(), DownStatic::error);

    ASSERT_TRUE(StepUntil([&] { return states.back() == DownStatic::end; }));
    Step();
    EXPECT_THAT(states, ElementsAre(DownStatic::downloading, DownStatic::error, DownStatic::downloading,
                                    DownStatic::unziping, DownStatic::end));
    EXPECT_EQ(Files::ReadText(data + "/maps/sea.txt"), "blue");
    EXPECT_EQ(Files::ReadText(data + "/pack.end"), "\x01");
    EXPECT_FALSE(Files::Exists(data + "/pack.zip"));

    // The finished work is recognized without a request: the two counted below are the short
    // download and the whole one.
    start();
    EXPECT_THAT(reports.back(), Pair("", 1));
    EXPECT_EQ(server.Requests().size(), 2u);
}

}  // namespace
}  // namespace tarn
