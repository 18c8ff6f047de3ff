#include "script_host/interpreter/mono/call_watch.h"

#include <atomic>

#include <fmt/core.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/threads.h>

#include "script_host/interpreter/script_calls.h"

namespace tarn::mono {
namespace {

// Written by the main thread only. A watcher reads the serial on both sides of the method, and retries
// when it changed in between.
std::atomic<std::uint64_t> serial = 0;
std::atomic<MonoMethod*> running = nullptr;
int depth = 0;
std::atomic<MonoThread*> scriptThread = nullptr;

}  // namespace

WatchedCall::WatchedCall(MonoMethod* method) : outermost_(depth++ == 0) {
    if (!outermost_) return;
    serial.store(serial.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    running.store(method, std::memory_order_release);
}

WatchedCall::~WatchedCall() {
    --depth;
    if (outermost_) running.store(nullptr, std::memory_order_release);
}

void NoteScriptThread() {
    scriptThread = mono_thread_current();
}

std::mutex& MethodNamesLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace tarn::mono

namespace tarn::ScriptCalls {
namespace {

struct Snapshot {
    std::uint64_t serial;
    MonoMethod* method;
};

std::optional<Snapshot> Read() {
    using namespace mono;
    for (;;) {
        const std::uint64_t before = serial.load(std::memory_order_acquire);
        MonoMethod* method = running.load(std::memory_order_acquire);
        if (serial.load(std::memory_order_acquire) != before) continue;
        if (!method) return std::nullopt;
        return Snapshot{before, method};
    }
}

}  // namespace

std::optional<Running> Current() {
    const std::lock_guard unloading(mono::MethodNamesLock());
    const auto call = Read();
    if (!call) return std::nullopt;
    MonoClass* type = mono_method_get_class(call->method);
    const std::string space = mono_class_get_namespace(type);
    return Running{call->serial, fmt::format("{}{}{}.{}", space, space.empty() ? "" : ".",
                                             mono_class_get_name(type), mono_method_get_name(call->method))};
}

bool Stop(std::uint64_t serial) {
    MonoThread* const thread = mono::scriptThread;
    const auto call = Read();
    if (!thread || !call || call->serial != serial) return false;
    // The runtime takes requests about its threads only from threads that it knows, and it does not wait
    // for the abort.
    MonoThread* self = mono_thread_attach(mono_get_root_domain());
    mono_thread_stop(thread);
    mono_thread_detach(self);
    return true;
}

}  // namespace tarn::ScriptCalls
