#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace tarn {

// Keeps what is logged, from any thread.
class LogCapture {
public:
    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(LogType type) const;
    // Whether a line of any type holds this text.
    bool Has(std::string_view text) const;
    // Gives the lines of one type and forgets them.
    std::vector<std::string> Take(LogType type);

private:
    void Add(const LogEntry& entry);

    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    LogListener listener_{[this](const LogEntry& entry) { Add(entry); }};
};

}  // namespace tarn
