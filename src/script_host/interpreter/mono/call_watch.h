#pragma once

#include <mutex>

#include "script_host/interpreter/mono/handles.h"

namespace tarn::mono {

// Marks the outermost call into the script for ScriptCalls while it is in scope. Main thread only.
class WatchedCall {
public:
    explicit WatchedCall(MonoMethod* method);
    ~WatchedCall();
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
