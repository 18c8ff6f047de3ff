/*
 * Checks that a digest taken while a file grows equals the digest of the whole content. Begin
 * names the file and its present length, Grew hands over each new piece, and Ended closes the
 * input, after which the tests poll until the result is known. They cover the passage from disk to
 * memory, a writer faster than the hashing, and input that yields no digest.
 */
#include "startup/download/growing_file_digest.h"

#include <latch>
#include <thread>

#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/processors.h"
#include "engine/base/worker_pool.h"
#include "support/engine_test.h"
#include "support/noise.h"

namespace tarn::DownLoad {
namespace {

constexpr size_t kChunk = 200 << 10;

class GrowingFileDigestThreads : public EngineTest {
protected:
    // Hands `bytes` over as a transfer would, in chunks, holding back while there is no room.
    static void Write(GrowingFileDigest& digest, std::string_view bytes, bool holdBack = true) {
        // The wait below relies on the pool to make room; with its threads held it would spin for
        // good, hence holdBack.
        for (size_t at = 0; at < bytes.size(); at += kChunk) {
            while (holdBack && !digest.HasRoom()) std::this_thread::yield();
            digest.Grew(AsBytes(bytes.substr(at, kChunk)));
        }
    }

    static std::string WaitFor(const GrowingFileDigest& digest) {
        // Gives up after 20000 sleeps of a millisecond, so a digest that never comes fails the
        // test instead of hanging it.
        for (int i = 0; i < 20'000 && !digest.IsKnown(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(digest.IsKnown());
        return digest.Result();
    }

    const std::string path = folder / "growing.temp";
    WorkerPool& pool = Service<WorkerPool>();
};

// The later bytes are never written to the file here, so the digest has to join what is on disk
// with what it is handed in memory. With everything present, Write hands over nothing.
TEST_F(GrowingFileDigestThreads, HashesWhatTheFileHeldAndThenWhatWasWritten) {
    const std::string content = Noise(5'000'000, 3);
    for (const size_t present : {size_t{0}, size_t{1}, size_t{2'500'000}, content.size()}) {
        SCOPED_TRACE(present);
        Files::Save(path, content.substr(0, present));
        GrowingFileDigest digest(pool);
        digest.Begin(path, static_cast<std::int64_t>(present));
        Write(digest, std::string_view(content).substr(present));
        digest.Ended();
        EXPECT_EQ(WaitFor(digest), Md5(AsBytes(content)));
    }
}

TEST_F(GrowingFileDigestThreads, AsksTheWriterToHoldBackAndHashesItselfWhenThePoolIsBusy) {
    // Every thread of the pool is held, so nothing is hashed there meanwhile.
    std::latch release(1);
    // This has to cover the pool's threads, or a free one would hash the pieces and make room.
    const int threads = std::max(2, UsableProcessors());
    std::latch started(threads);
    for (int i = 0; i < threads; ++i) {
        pool.Run([&] {
            started.count_down();
            release.wait();
        });
    }
    started.wait();

    const std::string content = Noise(20 * GrowingFileDigest::kHeld, 4);
    GrowingFileDigest digest(pool);
    digest.Begin(path, 0);
    Write(digest, std::string_view(content).substr(0, GrowingFileDigest::kHeld));
    EXPECT_FALSE(digest.HasRoom());
    // A writer that goes on regardless is not stopped for good.
    Write(digest, std::string_view(content).substr(GrowingFileDigest::kHeld), false);
    digest.Ended();
    release.count_down();
    EXPECT_EQ(WaitFor(digest), Md5(AsBytes(content)));
}

TEST_F(GrowingFileDigestThreads, GivesNothingForAnAbandonedOrUnreadableFile) {
    {
        GrowingFileDigest digest(pool);
        digest.Begin(path, 0);
        Write(digest, Noise(3'000'000, 5));
        digest.Abandon();
        // An end after Abandon must not bring the digest back; the pause gives a wrong result time
        // to appear.
        digest.Ended();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(digest.IsKnown());
        EXPECT_EQ(digest.Result(), "");
    }
    {
        SCOPED_TRACE("shorter than it was said to be");
        Files::Save(path, "abc");
        GrowingFileDigest digest(pool);
        // Ten bytes are announced where three exist. Unlike the abandoned digest, this one does
        // become known, so a waiting caller is released.
        digest.Begin(path, 10);
        Write(digest, "defg");
        digest.Ended();
        EXPECT_EQ(WaitFor(digest), "");
        EXPECT_THAT(log.Take(LogType::Warning),
                    testing::ElementsAre(testing::HasSubstr("could not be hashed")));
    }
}

}  // namespace
}  // namespace tarn::DownLoad
