#include "support/log_capture.h"

#include "engine/base/strings.h"

namespace tarn {

std::vector<std::string> LogCapture::Lines() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (const LogEntry& entry : entries_) lines.push_back(entry.message);
    return lines;
}

std::vector<std::string> LogCapture::Lines(LogType type) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (const LogEntry& entry : entries_) {
        if (entry.type == type) lines.push_back(entry.message);
    }
    return lines;
}

bool LogCapture::Has(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(entries_,
                               [&](const LogEntry& entry) { return Contains(entry.message, text); });
}

std::vector<std::string> LogCapture::Take(LogType type) {
    std::vector<std::string> lines = Lines(type);
    const std::lock_guard lock(mutex_);
    std::erase_if(entries_, [type](const LogEntry& entry) { return entry.type == type; });
    return lines;
}

void LogCapture::Add(const LogEntry& entry) {
    const std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

}  // namespace tarn
