/*
 * Holds what a task does at its awaits and how its state tells that a wait is over. Awaiting a
 * Wait or an Operation records the wait in the shared TaskState, which the scheduler then polls
 * through IsDue. Awaiting another Task makes that one current instead.
 */
#include "engine/base/task.h"

#include "engine/base/task_state.h"
#include "engine/base/time.h"

namespace tarn {
namespace {

// Frame times add up with rounding errors; sixty frames of 1/60 s are to be a whole second.
constexpr double kTimeSlack = 1e-6;

double ClockOf(const Wait& wait) {
    return wait.unscaled ? Time::UnscaledNow() : Time::Now();
}

}  // namespace

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.atEndOfFrame = true};
}

Wait Seconds(double seconds) {
    return {.seconds = seconds};
}

Wait UnscaledSeconds(double seconds) {
    return {.seconds = seconds, .unscaled = true};
}

Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

Task::Waiting Task::promise_type::await_transform(Wait wait) {
    // A condition that already holds does not suspend the task. A stopped task must suspend, since
    // its frame can be destroyed only then.
    if (!state->stopped && wait.condition && wait.condition()) return {true};
    state->waitFrame = Time::FrameCount();
    state->waitEnd = ClockOf(wait) + wait.seconds - kTimeSlack;
    state->wait = std::move(wait);
    return {false};
}

Task::Waiting Task::promise_type::await_transform(std::shared_ptr<const Operation> operation) {
    Required(operation, "The awaited operation");
    // The condition shares ownership, so the operation lives at least as long as the wait.
    return await_transform(Until([operation = std::move(operation)] { return operation->IsDone(); }));
}

void Task::Calling::await_suspend(Handle caller) const {
    TaskState* state = caller.promise().state;
    callee.promise().state = state;
    callee.promise().caller = caller;
    state->current = callee;
    // Tells the scheduler's loop to resume the callee now rather than leave the task waiting.
    state->calling = true;
}

void Task::Calling::await_resume() const {
    if (callee.promise().exception) std::rethrow_exception(callee.promise().exception);
}

bool TaskState::IsDue() const {
    // No frame check is needed: a walk of the queue skips whatever joined it during that walk.
    if (wait.atEndOfFrame) return true;
    if (wait.condition) return wait.condition();
    // Written as "not less", so that a wait of NaN seconds ends at the next frame.
    return Time::FrameCount() > waitFrame && !(ClockOf(wait) < waitEnd);
}

void TaskState::End() {
    stopped = true;
    // A running coroutine must not be destroyed; the scheduler calls End again once it has
    // suspended.
    if (executing) return;
    // Taken out first: the destructors of the task's locals may come back here.
    const auto ended = std::exchange(root, std::nullopt);
    wait = {};
}

bool TaskHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && !state->stopped;
}

void TaskHandle::Stop() const {
    if (const auto state = state_.lock()) state->End();
}

}  // namespace tarn
