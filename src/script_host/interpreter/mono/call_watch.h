#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "script_host/interpreter/mono/handles.h"

namespace tarn::mono {

// Written by the main thread only. A watcher reads the serial on both sides of the method, and retries when
// it changed in between.
namespace watch {
inline std::atomic<std::uint64_t> serial = 0;
inline std::atomic<MonoMethod*> running = nullptr;
inline int depth = 0;
}  // namespace watch

// Marks the outermost call into the script for ScriptCalls while it is in scope. Main thread only. Inline,
// as it stands around every call in.
class WatchedCall {
public:
    explicit WatchedCall(MonoMethod* method) : outermost_(watch::depth++ == 0) {
        if (!outermost_) return;
        watch::serial.store(watch::serial.load(std::memory_order_relaxed) + 1, std::memory_order_release);
        watch::running.store(method, std::memory_order_release);
    }
    ~WatchedCall() {
        --watch::depth;
        if (outermost_) watch::running.store(nullptr, std::memory_order_release);
    }
    WatchedCall(const WatchedCall&) = delete;
    WatchedCall& operator=(const WatchedCall&) = delete;

    bool IsOutermost() const { return outermost_; }

private:
    bool outermost_;
};

// Notes the thread that runs the script, so that another can stop it. Once, by the thread that starts the
// runtime.
void NoteScriptThread();

// Held while a domain is unloaded, since a watcher may be reading the name of one of its methods.
std::mutex& MethodNamesLock();

}  // namespace tarn::mono
