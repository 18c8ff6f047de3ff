#pragma once

#include <atomic>

#include "engine/base/log.h"

namespace tarn {

// Writes the log to standard error. Colour tags become colours on a terminal and are dropped elsewhere.
class LogPrinter {
public:
    LogPrinter();

    bool SawException() const { return sawException_; }

private:
    void Print(const LogEntry& entry);

    const bool isTerminal_;
    std::atomic<bool> sawException_ = false;
    LogListener listener_{[this](const LogEntry& entry) { Print(entry); }};
};

}  // namespace tarn
