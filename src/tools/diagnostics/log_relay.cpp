/*
 * Moves log entries from the logging threads to the main thread. The listener filters each entry
 * on its own thread and puts it in the inbox under a lock; a delivery posted to the main thread
 * then hands the entries to `take` in batches.
 */
#include "tools/diagnostics/log_relay.h"

#include <deque>
#include <mutex>
#include <vector>

#include "engine/base/services.h"
#include "engine/base/worker_pool.h"

namespace tarn {

struct LogRelay::Inbox : std::enable_shared_from_this<Inbox> {
    // A flood is spread over frames, so that none of them stalls.
    static constexpr size_t kMostPerFrame = 4000;

    explicit Inbox(std::function<void(const LogEntry&)> taker) : take(std::move(taker)) {}

    void Add(const LogEntry& entry) {
        const std::lock_guard lock(mutex);
        entries.push_back(entry);
        // Only the first entry in an empty inbox asks; later ones go with the delivery already
        // pending.
        if (entries.size() == 1) AskForDelivery();
    }

    void AskForDelivery() {
        // The relay may be gone by the time this runs, and the weak pointer then turns the
        // delivery into nothing.
        Service<WorkerPool>().PostToMainThread([weak = weak_from_this()] {
            if (const auto inbox = weak.lock()) inbox->Deliver(kMostPerFrame);
        });
    }

    void Deliver(size_t most) {
        std::unique_lock lock(mutex);
        const auto end = entries.begin() + std::min(entries.size(), most);
        const std::vector<LogEntry> batch(std::move_iterator(entries.begin()), std::move_iterator{end});
        entries.erase(entries.begin(), end);
        // With 5000 waiting, 4000 go now and a new delivery is asked for the other 1000. This is
        // done under the lock, so Add never sees a filled inbox without a pending delivery.
        if (!entries.empty()) AskForDelivery();
        // `take` runs unlocked because it may log, and that would lock the same mutex again
        // through Add.
        lock.unlock();
        for (const LogEntry& entry : batch) take(entry);
    }

    const std::function<void(const LogEntry&)> take;
    std::mutex mutex;
    std::deque<LogEntry> entries;  // while there are any, a delivery has been asked for
};

LogRelay::LogRelay(std::function<bool(const LogEntry&)> wanted, std::function<void(const LogEntry&)> take)
    : inbox_(std::make_shared<Inbox>(std::move(take))),
      listener_([this, wanted = std::move(wanted)](const LogEntry& entry) {
          if (wanted(entry)) inbox_->Add(entry);
      }) {}

void LogRelay::Flush() {
    inbox_->Deliver(std::numeric_limits<size_t>::max());
}

}  // namespace tarn
