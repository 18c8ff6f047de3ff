#pragma once

#include <functional>
#include <memory>

#include "engine/base/log.h"

namespace tarn {

// For as long as it lives, brings log entries from every thread to the main thread, in order of arrival.
class LogRelay {
public:
    // `wanted` runs on the thread that logs, and `take` on the main thread in a later frame.
    LogRelay(std::function<bool(const LogEntry&)> wanted, std::function<void(const LogEntry&)> take);

    // Hands over at once what is still on its way. Main thread only.
    void Flush();

private:
    struct Inbox;
    std::shared_ptr<Inbox> inbox_;
    LogListener listener_;  // last, so that it ends first
};

inline bool IsFailure(LogType type) {
    return type == LogType::Error || type == LogType::Exception;
}

}  // namespace tarn
