#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace tarn {

// Watches the main thread from a thread of its own. It warns once of a script call, or a marked native step,
// that runs for long. Once the player has been asked to quit, it stops a call that keeps the main thread,
// so that the quit can go on in order, and ends the process when the main thread stays held all the same,
// naming where. A step that the quit itself began is given longer. Made and ended on the main thread; it
// reads `quitAsked`, which a signal handler may set.
class ScriptWatchdog {
public:
    explicit ScriptWatchdog(const std::atomic<bool>& quitAsked);
    ScriptWatchdog(const ScriptWatchdog&) = delete;
    ScriptWatchdog& operator=(const ScriptWatchdog&) = delete;

private:
    struct Watched {
        std::uint64_t serial = 0;
        double since = 0, stoppedAt = 0;
        bool warned = false, stopped = false;
    };

    void Watch(std::stop_token stop);
    void Look(double now);

    const std::atomic<bool>& quitAsked_;
    Watched call_, step_;
    std::optional<double> quitAt_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread thread_;  // last, so that it ends first
};

}  // namespace tarn
