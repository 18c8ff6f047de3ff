/*
 * Hashes a file in order through one MD5 stream while the file is still being written. Begin, Grew
 * and Ended change the shared state under its mutex and then call Schedule, which gives the work
 * to the pool or, for a short rest at the end, does it on the calling thread. CatchUp does the
 * hashing: first what the file held before, then the queued copies from the front, so the bytes
 * enter the stream in file order. The mutex is let go during the hashing itself, and the hashing
 * flag keeps a second thread off the stream meanwhile.
 */
#include "startup/download/growing_file_digest.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include <fcntl.h>

#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/open_file.h"
#include "engine/base/worker_pool.h"

namespace tarn::DownLoad {
namespace {

// What the file held already is read back in pieces of this size. A rest that is shorter than this when
// the writer ends is hashed on the writer's thread rather than on the pool.
constexpr std::int64_t kPiece = 1 << 20;

}  // namespace

// Owned by the digest and by each job on the pool, so a job that outlives the digest still finds
// its state.
struct GrowingFileDigest::Shared {
    explicit Shared(WorkerPool& pool) : pool(pool) {}

    // With `lock` held and nobody hashing: hashes what is there, on this thread, until it has caught up.
    void CatchUp(std::unique_lock<std::mutex>& lock) {
        // Set before the lock is first let go: from here on other threads leave md5 and file
        // alone.
        hashing = true;
        if (file) {
            lock.unlock();
            const bool read = HashFile();
            lock.lock();
            file.reset();
            // An empty digest stands for failure. It also sets known, so the loop below is skipped
            // and the copies are dropped.
            if (!read) Conclude("");
        }
        while (!abandoned && !known && !waiting.empty()) {
            Bytes bytes = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            md5.Add(bytes);
            lock.lock();
            // Counted down only after the hashing, so the piece in work still counts as waiting
            // for HasRoom and Grew.
            held -= bytes.size();
            bytes.clear();
            // The emptied buffer goes back to Grew, which fills it again instead of starting with
            // a new one.
            spare.push_back(std::move(bytes));
            room.notify_all();
        }
        // Without abandoned or known, the loop above ends only on an empty queue, so nothing is
        // left out of the digest. The lock is held from that test until hashing is false, so an
        // Ended that comes now schedules anew.
        if (!abandoned && ended && !known) Conclude(md5.Finish());
        if (abandoned || known) ReleaseCopies();
        hashing = false;
        room.notify_all();
    }

    // Hands what waits to the pool, so that the writer's thread goes on; a short rest at the end is
    // hashed at once.
    void Schedule(std::unique_lock<std::mutex>& lock) {
        // While a job is pending or hashing runs, no second one is needed: CatchUp looks at the
        // queue and at ended again under the lock before it stops.
        if (hashing || scheduled || abandoned || known) return;
        // Also taken when nothing waits at all, as for an empty file, whose digest is concluded
        // here. With 300 KiB waiting the writer hashes them itself; with 2 MiB the pool does.
        if (ended && !file && held < kPiece) return CatchUp(lock);
        if (!file && waiting.empty()) return;
        scheduled = true;
        pool.Run([self = self.lock()] {
            std::unique_lock lock(self->mutex);
            self->scheduled = false;
            // The writer may have begun to hash in Grew before this job got its turn; its loop
            // then takes the whole queue.
            if (!self->hashing) self->CatchUp(lock);
        });
    }

    // Runs without the lock. It stops at `present` although the file may be longer by now, because
    // later bytes arrive as copies and would be hashed twice. With full reads, 2.5 MiB take three
    // rounds: 1, 1 and 0.5 MiB.
    bool HashFile() {
        try {
            Bytes buffer(static_cast<size_t>(std::min(kPiece, present)));
            for (std::int64_t from = 0; from < present;) {
                const size_t count = file->ReadAt(std::span(buffer).first(static_cast<size_t>(
                                                      std::min<std::int64_t>(kPiece, present - from))),
                                                  from);
                // A read of no bytes would leave `from` where it is and repeat the loop for ever.
                if (count == 0) throw Error("It ended at byte {} of {}", from, present);
                md5.Add(ByteView(buffer).first(count));
                from += static_cast<std::int64_t>(count);
            }
            return true;
        } catch (const std::exception& failure) {
            Log::Warning("A download could not be hashed: {}", failure.what());
            return false;
        }
    }

    // Called with the lock held. The first outcome stays, so a failure is not replaced by a later
    // digest.
    void Conclude(std::string digest) {
        if (known) return;
        result = std::move(digest);
        known = true;
    }

    void ReleaseCopies() {
        waiting.clear();
        spare.clear();
        held = 0;
    }

    WorkerPool& pool;
    std::weak_ptr<Shared> self;
    std::mutex mutex;
    std::condition_variable room;
    std::optional<OpenFile> file;  // until what it held before is hashed
    std::int64_t present = 0;
    std::deque<Bytes> waiting;
    std::vector<Bytes> spare;
    // Atomic because HasRoom reads it without the mutex, as IsKnown does with `known`.
    std::atomic<size_t> held = 0;
    DigestStream md5;
    bool hashing = false, scheduled = false, ended = false, abandoned = false;
    std::string result;
    std::atomic<bool> known = false;
};

GrowingFileDigest::GrowingFileDigest(WorkerPool& pool) : shared_(std::make_shared<Shared>(pool)) {
    // A weak pointer, since a strong one to itself would keep the state alive for ever.
    shared_->self = shared_;
}

GrowingFileDigest::~GrowingFileDigest() {
    Abandon();
}

void GrowingFileDigest::Begin(const std::string& path, std::int64_t present) {
    std::unique_lock lock(shared_->mutex);
    if (present > 0) {
        try {
            shared_->file.emplace(path, O_RDONLY);
            shared_->present = present;
        } catch (const std::exception& failure) {
            Log::Warning("A download could not be hashed: {}", failure.what());
            // The digest is known and empty from now on, so Grew returns at once and the download
            // itself goes on.
            return shared_->Conclude("");
        }
    }
    shared_->Schedule(lock);
}

void GrowingFileDigest::Grew(ByteView bytes) {
    Shared& shared = *shared_;
    std::unique_lock lock(shared.mutex);
    if (shared.abandoned || shared.known || bytes.empty()) return;
    // A writer that does not hold back waits for the hashing, or does it itself when nobody is at it.
    while (shared.held >= 4 * kHeld && !shared.abandoned && !shared.known) {
        if (!shared.hashing) {
            // The job may still be queued behind others on the pool, so the writer does the work
            // instead of waiting for it.
            shared.CatchUp(lock);
        } else {
            shared.room.wait(lock);
        }
    }
    if (shared.abandoned || shared.known) return;
    Bytes copy = shared.spare.empty() ? Bytes() : std::move(shared.spare.back());
    if (!shared.spare.empty()) shared.spare.pop_back();
    // The bytes are copied without the lock so that hashing goes on meanwhile. The order holds
    // because only the writer's thread adds to the queue, but the state has to be tested again
    // afterwards.
    lock.unlock();
    copy.assign(bytes.begin(), bytes.end());
    lock.lock();
    if (shared.abandoned || shared.known) return;
    shared.held += copy.size();
    shared.waiting.push_back(std::move(copy));
    shared.Schedule(lock);
}

bool GrowingFileDigest::HasRoom() const {
    return shared_->held < kHeld;
}

void GrowingFileDigest::Ended() {
    std::unique_lock lock(shared_->mutex);
    if (std::exchange(shared_->ended, true)) return;
    shared_->Schedule(lock);
}

void GrowingFileDigest::Abandon() {
    const std::lock_guard lock(shared_->mutex);
    shared_->abandoned = true;
    // While a thread is hashing it uses the file without the lock, so the clearing is left to the
    // end of CatchUp. The wake-up below frees a writer that waits in Grew.
    if (!shared_->hashing) {
        shared_->file.reset();
        shared_->ReleaseCopies();
    }
    shared_->room.notify_all();
}

bool GrowingFileDigest::IsKnown() const {
    return shared_->known;
}

std::string GrowingFileDigest::Result() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->known ? shared_->result : std::string();
}

}  // namespace tarn::DownLoad
