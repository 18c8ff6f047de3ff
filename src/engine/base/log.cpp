/*
 * Passes each log entry to the registered listeners, in order of registration, on the thread that
 * logs. One mutex guards the list and stays locked during the callbacks, so a slow listener holds
 * up other threads that log.
 */
#include "engine/base/log.h"

#include <mutex>
#include <vector>

#include "engine/base/error.h"

namespace tarn {
namespace {

// Recursive, so that a listener may log.
std::recursive_mutex listenersMutex;
std::vector<LogListener*> listeners;

}  // namespace

LogListener::LogListener(std::function<void(const LogEntry&)> callback) : callback_(std::move(callback)) {
    const std::lock_guard lock(listenersMutex);
    listeners.push_back(this);
}

LogListener::~LogListener() {
    const std::lock_guard lock(listenersMutex);
    // Waits for a Write running on another thread, so that thread cannot still be inside the
    // callback afterwards.
    std::erase(listeners, this);
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    const LogEntry entry{type, std::string(message), std::string(stackTrace)};
    const std::lock_guard lock(listenersMutex);
    // Goes by index because a callback may create a listener, and the growing vector would
    // invalidate iterators.
    for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->callback_(entry);
}

void Log::CurrentException() {
    try {
        // Rethrows to learn the type; with no exception in flight this would end the process.
        throw;
    } catch (const tarn::Error& error) {
        Write(LogType::Exception, error.what(), error.StackTrace());
    } catch (const std::exception& error) {
        Write(LogType::Exception, error.what());
    } catch (...) {
        Write(LogType::Exception, "An exception of unknown type");
    }
}

}  // namespace tarn
