/*
 * Sends one log line to the engine log, the kept lines or both, reading the mode once so that a
 * concurrent change cannot split the decision.
 */
#include "core/log/logger_compoent.h"

#include "engine/base/log.h"

namespace tarn {

void LoggerCompoent::Write(const std::string& plain, const std::string& wrapped, bool isError) {
    const LogMode mode = _mode;
    const LogType type = isError ? LogType::Error : LogType::Log;
    if (mode == LogMode::DEBUG) Log::Write(type, wrapped);
    if (mode == LogMode::PrintOnGUI) Log::Write(type, isError ? plain : wrapped);

    if (mode == LogMode::PrintOnGUI || mode == LogMode::None) {
        // At 41 lines one goes before the push, so 41 remain.
        if (mLines.size() > showLine) mLines.pop_front();
        mLines.push_back(wrapped);
    }
}

}  // namespace tarn
