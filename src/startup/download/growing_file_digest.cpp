#include "startup/download/growing_file_digest.h"

#include <atomic>
#include <mutex>
#include <optional>

#include <fcntl.h>

#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/open_file.h"
#include "engine/base/worker_pool.h"

namespace tarn::DownLoad {
namespace {

// Less than this is not worth a trip to the pool; more is read in pieces of this size.
constexpr std::int64_t kPiece = 1 << 20;

}  // namespace

struct GrowingFileDigest::Shared {
    explicit Shared(WorkerPool& pool) : pool(pool) {}

    // With `lock` held and nobody hashing: hashes what is there, on this thread, until it has caught up.
    void CatchUp(std::unique_lock<std::mutex>& lock) {
        hashing = true;
        while (!abandoned && !known && hashed < written) {
            const std::int64_t from = hashed, to = written;
            lock.unlock();
            const bool read = Hash(from, to);
            lock.lock();
            hashed = to;
            if (!read) Conclude("");
        }
        if (!abandoned && ended && !known) Conclude(md5.Finish());
        hashing = false;
        if (abandoned || known) file.reset();
    }

    // Hands the rest to the pool when it is long, so that the writer's thread goes on.
    void Schedule(std::unique_lock<std::mutex>& lock) {
        if (hashing || abandoned || known || !file) return;
        const std::int64_t pending = written - hashed;
        if (pending >= kPiece) {
            hashing = true;
            pool.Run([self = self.lock()] {
                std::unique_lock lock(self->mutex);
                self->hashing = false;
                self->CatchUp(lock);
            });
        } else if (ended) {
            CatchUp(lock);
        }
    }

    bool Hash(std::int64_t from, std::int64_t to) {
        try {
            buffer.resize(static_cast<size_t>(std::min(kPiece, to - from)));
            while (from < to) {
                const size_t count = file->ReadAt(
                    std::span(buffer).first(static_cast<size_t>(std::min<std::int64_t>(kPiece, to - from))),
                    from);
                if (count == 0) throw Error("It ended at byte {} of {}", from, to);
                md5.Add(ByteView(buffer).first(count));
                from += static_cast<std::int64_t>(count);
            }
            return true;
        } catch (const std::exception& failure) {
            Log::Warning("A download could not be hashed: {}", failure.what());
            return false;
        }
    }

    void Conclude(std::string digest) {
        if (known) return;
        result = std::move(digest);
        known = true;
    }

    WorkerPool& pool;
    std::weak_ptr<Shared> self;
    std::mutex mutex;
    std::optional<OpenFile> file;
    DigestStream md5;
    Bytes buffer;
    std::int64_t written = 0, hashed = 0;
    bool hashing = false, ended = false, abandoned = false;
    std::string result;
    std::atomic<bool> known = false;
};

GrowingFileDigest::GrowingFileDigest(WorkerPool& pool) : shared_(std::make_shared<Shared>(pool)) {
    shared_->self = shared_;
}

GrowingFileDigest::~GrowingFileDigest() {
    Abandon();
}

void GrowingFileDigest::Begin(const std::string& path, std::int64_t present) {
    std::unique_lock lock(shared_->mutex);
    try {
        shared_->file.emplace(path, O_RDONLY);
    } catch (const std::exception& failure) {
        Log::Warning("A download could not be hashed: {}", failure.what());
        return shared_->Conclude("");
    }
    shared_->written = present;
    shared_->Schedule(lock);
}

void GrowingFileDigest::Grew(std::int64_t count) {
    std::unique_lock lock(shared_->mutex);
    shared_->written += count;
    shared_->Schedule(lock);
}

void GrowingFileDigest::Ended() {
    std::unique_lock lock(shared_->mutex);
    if (std::exchange(shared_->ended, true)) return;
    if (!shared_->file) shared_->Conclude("");
    shared_->Schedule(lock);
}

void GrowingFileDigest::Abandon() {
    const std::lock_guard lock(shared_->mutex);
    shared_->abandoned = true;
    if (!shared_->hashing) shared_->file.reset();
}

bool GrowingFileDigest::IsKnown() const {
    return shared_->known;
}

std::string GrowingFileDigest::Result() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->known ? shared_->result : std::string();
}

}  // namespace tarn::DownLoad
