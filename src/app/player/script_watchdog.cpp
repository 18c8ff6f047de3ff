#include "app/player/script_watchdog.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "script_host/interpreter/script_calls.h"

namespace tarn {
namespace {

constexpr auto kLookEvery = std::chrono::milliseconds(50);
// In seconds: of one call; of one call after the quit was asked for; after the quit was asked for, with the
// main thread still in the script. The last leaves the whole quit within two seconds.
constexpr double kWarnAfter = 5, kStopAfter = 0.5, kEndAfter = 1.5;

}  // namespace

ScriptWatchdog::ScriptWatchdog(const std::atomic<bool>& quitRequested)
    : quitRequested_(quitRequested), thread_([this](std::stop_token stop) { Watch(stop); }) {}

void ScriptWatchdog::Watch(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait_for(lock, stop, kLookEvery, [] { return false; });
        if (stop.stop_requested()) return;
        Look(Time::Real());
    }
}

void ScriptWatchdog::Look(double now) {
    if (quitRequested_ && !quitAt_) quitAt_ = now;
    const std::optional<ScriptCalls::Running> running = ScriptCalls::Current();
    if (!running) return;
    if (running->serial != call_.serial) call_ = {running->serial, now};

    if (!call_.warned && now - call_.since >= kWarnAfter) {
        call_.warned = true;
        Log::Warning("The script's {} has run for {:.0f} s and has not returned", running->method,
                     kWarnAfter);
    }
    if (!quitAt_) return;
    if (!call_.stopped && now - std::max(call_.since, *quitAt_) >= kStopAfter) {
        call_.stopped = true;
        Log::Error("Quitting while the script's {} keeps running: it is stopped", running->method);
        ScriptCalls::Stop(running->serial);
    }
    if (now - *quitAt_ >= kEndAfter) {
        Log::Error("The script's {} cannot be stopped: the player ends without finishing its quit",
                   running->method);
        std::fflush(nullptr);
        std::_Exit(1);
    }
}

}  // namespace tarn
