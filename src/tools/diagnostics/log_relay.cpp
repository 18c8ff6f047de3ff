#include "tools/diagnostics/log_relay.h"

#include <mutex>
#include <vector>

#include "engine/base/services.h"
#include "engine/base/worker_pool.h"

namespace tarn {

struct LogRelay::Inbox : std::enable_shared_from_this<Inbox> {
    // However many entries come in a frame, the main thread is called once.
    void Add(const LogEntry& entry) {
        const std::lock_guard lock(mutex);
        entries.push_back(entry);
        if (entries.size() > 1) return;
        Service<WorkerPool>().PostToMainThread([weak = weak_from_this()] {
            if (const auto inbox = weak.lock()) inbox->Deliver();
        });
    }

    void Deliver() {
        std::unique_lock lock(mutex);
        const std::vector<LogEntry> arrived = std::exchange(entries, {});
        lock.unlock();
        for (const LogEntry& entry : arrived) take(entry);
    }

    explicit Inbox(std::function<void(const LogEntry&)> taker) : take(std::move(taker)) {}

    const std::function<void(const LogEntry&)> take;
    std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogRelay::LogRelay(std::function<bool(const LogEntry&)> wanted, std::function<void(const LogEntry&)> take)
    : inbox_(std::make_shared<Inbox>(std::move(take))),
      listener_([this, wanted = std::move(wanted)](const LogEntry& entry) {
          if (wanted(entry)) inbox_->Add(entry);
      }) {}

}  // namespace tarn
