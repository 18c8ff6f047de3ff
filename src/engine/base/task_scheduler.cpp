/*
 * Drives started tasks from two queues, one walked in the Tasks phase and one at the end of the
 * frame. Start runs a task's first step, and Resume then either releases the task or queues it by
 * the wait it recorded. A walk takes each due task out of its queue and resumes it, which may
 * queue it anew.
 */
#include "engine/base/task_scheduler.h"

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/base/task_state.h"

namespace tarn {
namespace {

// Runs the task, and those that it awaits, until it waits or ends.
void Execute(TaskState& state) {
    // When A awaits B, this resumes A, then B, then A again once B is done. The loop keeps the
    // stack flat however deep the awaits go.
    for (;;) {
        const Task::Handle handle = state.current;
        state.calling = false;
        handle.resume();
        if (state.calling) continue;
        if (!handle.done()) return;

        const auto& promise = handle.promise();
        if (!promise.caller) {
            state.stopped = true;
            if (promise.exception) Guarded([&] { std::rethrow_exception(promise.exception); });
            return;
        }
        // The caller's await_resume rethrows what the callee threw.
        state.current = promise.caller;
    }
}

}  // namespace

TaskScheduler::TaskScheduler() {
    FrameLoop& loop = Service<FrameLoop>();
    loop.Add(FramePhase::Tasks, [this] { ResumeDue(waiting_); });
    loop.Add(FramePhase::EndOfFrame, [this] { ResumeDue(waitingForEndOfFrame_); });
}

TaskScheduler::~TaskScheduler() {
    StopAll();
}

TaskHandle TaskScheduler::Start(Task task, const std::function<void(TaskHandle)>& beforeFirstStep) {
    const auto state = std::make_shared<TaskState>();
    state->current = task.handle_;
    // Must precede the first step, as the task's awaits write through this pointer.
    state->current.promise().state = state.get();
    state->root = std::move(task);
    const TaskHandle handle(state);
    if (beforeFirstStep) beforeFirstStep(handle);
    Resume(state);
    return handle;
}

void TaskScheduler::StopAll() {
    for (Queue* queue : {&waiting_, &waitingForEndOfFrame_}) {
        // Walks a copy, because the destructors of a task's locals may start tasks and so grow the
        // queue. Entries being resumed by a walk are null.
        for (const auto& state : Queue(*queue)) {
            if (state) state->End();
        }
    }
}

void TaskScheduler::Resume(std::shared_ptr<TaskState> state) {
    state->executing = true;
    Execute(*state);
    state->executing = false;

    // Destroys the frame, which a stop during the run had to put off.
    if (state->stopped) return state->End();
    (state->wait.atEndOfFrame ? waitingForEndOfFrame_ : waiting_).push_back(std::move(state));
}

void TaskScheduler::ResumeDue(Queue& queue) {
    // What begins to wait during the walk is appended, and is not looked at before the next.
    for (size_t i = 0, count = queue.size(); i < count; ++i) {
        TaskState& state = *queue[i];
        bool due = false;
        try {
            due = !state.stopped && state.IsDue();
        } catch (...) {
            Log::CurrentException();
            state.End();
        }
        // Asked again because the condition may have stopped its own task. The move leaves a null
        // entry for the sweep below.
        if (due && !state.stopped) Resume(std::move(queue[i]));
    }
    std::erase_if(queue, [](const auto& state) { return !state || state->stopped; });
}

}  // namespace tarn
