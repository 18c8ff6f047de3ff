/*
 * Lets another thread see which outermost script call is under way and abort it. Read takes a
 * matching serial and method from what WatchedCall publishes, Current turns them into a readable
 * name, and Stop aborts only while the given serial is still the running one. NoteScriptThread has
 * to come first, as Stop returns false without a noted thread.
 */
#include "script_host/interpreter/mono/call_watch.h"

#include <atomic>

#include <fmt/core.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/threads.h>

#include "script_host/interpreter/script_calls.h"

namespace tarn::mono {
namespace {

std::atomic<MonoThread*> scriptThread = nullptr;

}  // namespace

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
    using namespace mono::watch;
    // An unchanged serial means that the method belongs to that call or is null. If it reads 7
    // before and 8 after, another call began in between, and the pair is read again.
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
    // Taken before the read, so that the method cannot be unloaded before its name is copied.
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
