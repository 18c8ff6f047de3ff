#include "app/player/script_watchdog.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/busy_mark.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "script_host/interpreter/script_calls.h"

namespace tarn {
namespace {

constexpr auto kLookEvery = std::chrono::milliseconds(50);
// In seconds: of one call or one step; of one call after the quit was asked for; after the quit was asked
// for, with the main thread still held by one call, or by the step that it was in then. The last leaves the
// whole quit within two seconds.
constexpr double kWarnAfter = 5, kStopAfter = 0.5, kEndAfter = 1.5;
// Of a step that the quit itself began, such as the end of the run, which a busy machine may make slow.
constexpr double kQuitStepPatience = 10;

}  // namespace

ScriptWatchdog::ScriptWatchdog(const std::atomic<bool>& quitAsked)
    : quitAsked_(quitAsked), thread_([this](std::stop_token stop) { Watch(stop); }) {}

void ScriptWatchdog::Watch(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait_for(lock, stop, kLookEvery, [] { return false; });
        if (stop.stop_requested()) return;
        Look(Time::Real());
    }
}

void ScriptWatchdog::Look(double now) {
    if (quitAsked_ && !quitAt_) quitAt_ = now;
    const std::optional<ScriptCalls::Running> running = ScriptCalls::Current();
    const MainThread::Doing doing = MainThread::Current();
    if (running && running->serial != call_.serial) call_ = {running->serial, now};
    if (doing.serial != step_.serial) step_ = {doing.serial, now};
    // Native code that calls the script over and over is held by itself, not by one of those calls.
    const bool inScript = running && now - call_.since >= kStopAfter;
    const char* where = doing.what ? doing.what : "native code outside every marked step";

    if (running && !call_.warned && now - call_.since >= kWarnAfter) {
        call_.warned = step_.warned = true;
        Log::Warning("The script's {} has run for {:.0f} s and has not returned", running->method,
                     kWarnAfter);
    }
    if (!inScript && !step_.warned && now - step_.since >= kWarnAfter) {
        step_.warned = true;
        Log::Warning("The main thread has been held for {:.0f} s in {}", kWarnAfter, where);
    }
    if (!quitAt_) return;
    if (running && !call_.stopped && now - std::max(call_.since, *quitAt_) >= kStopAfter) {
        call_.stopped = true;
        call_.stoppedAt = now;
        Log::Error("Quitting while the script's {} keeps running: it is stopped", running->method);
        ScriptCalls::Stop(running->serial);
    }
    if (inScript) {
        // A stopped call is given a second to let go.
        if (!call_.stopped || now - *quitAt_ < kEndAfter || now - call_.stoppedAt < kEndAfter - kStopAfter)
            return;
        Log::Error("The script's {} cannot be stopped: the player ends without finishing its quit",
                   running->method);
    } else {
        const bool heldAtQuit = step_.since < *quitAt_;
        if (heldAtQuit ? now - *quitAt_ < kEndAfter : now - step_.since < kQuitStepPatience) return;
        Log::Error("The main thread is stuck in {}: the player ends without finishing its quit", where);
    }
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace tarn
