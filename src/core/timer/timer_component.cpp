/*
 * Gathers frame time and, once 0.1 s has built up, runs a pass over the permanent tasks, the
 * timers and the time-outs, in that order. Each list first applies its queued requests and then
 * advances its tasks through SetTimerTick, which fires those that are due.
 */
#include "core/timer/timer_component.h"

#include "engine/base/time.h"

namespace tarn {
namespace {

// Marks a time-out as cancelled while it still sits in the list.
constexpr float kCancelled = -1;

}  // namespace

TimerAction* TimerComponent::TaskList::Find(const Action& fun) const {
    const auto found = std::ranges::find(tasks, fun, &TimerAction::TaskFun);
    return found == tasks.end() ? nullptr : found->get();
}

void TimerComponent::TaskList::QueueAdd(std::shared_ptr<TimerAction> task) {
    if (task && task->TaskFun) requests.push_back({TimerActionType::Add, std::move(task)});
}

void TimerComponent::TaskList::QueueRemove(Action fun) {
    if (fun) requests.push_back({TimerActionType::Del, nullptr, std::move(fun)});
}

void TimerComponent::RemoveTimeOutDo(Action fun) {
    // Only marks the entry and queues its removal, because RunTimeOuts may be walking the list by
    // index at this moment. The request carries the task itself, so another time-out with the same
    // function stays.
    if (TimerAction* task = timeOuts.Find(fun)) {
        task->Interval = kCancelled;
        timeOuts.requests.push_back({TimerActionType::Del, task->Shared<TimerAction>()});
    }
}

void TimerComponent::RemoveALL() {
    permanent = timers = timeOuts = {};
}

void TimerComponent::OnFrame() {
    // While all lists are idle, no time is gathered.
    if (permanent.IsIdle() && timers.IsIdle() && timeOuts.IsIdle()) return;
    lastRealTime += Time::Delta();
    if (lastRealTime < detalRealTime) return;

    // Tasks get the whole time gathered: frames of 0.04 s lead to a pass with 0.12, not 0.1.
    const float delta = std::exchange(lastRealTime, 0.0f);
    RunRepeating(permanent, delta);
    RunRepeating(timers, delta);
    RunTimeOuts(delta);
}

void TimerComponent::RunRepeating(TaskList& list, float delta) {
    // The batch is taken out first, so requests made by tasks during this pass wait for the next.
    for (const QueTimerAction& request : std::exchange(list.requests, {})) {
        if (request.actionType == TimerActionType::Del) {
            std::erase_if(list.tasks, [&](const auto& task) { return task->TaskFun == request.action; });
        } else if (TimerAction* listed = list.Find(request.timerAction->TaskFun)) {
            // The tick already reached and the invocation count are kept.
            listed->Interval = request.timerAction->Interval;
        } else {
            list.tasks.push_back(request.timerAction);
        }
    }

    // By index, and holding the task: its function may call RemoveALL.
    for (size_t i = 0; i < list.tasks.size(); ++i) {
        const auto task = list.tasks[i];
        task->SetTimerTick(task->TimerTick() + delta);
    }
}

void TimerComponent::RunTimeOuts(float delta) {
    auto& tasks = timeOuts.tasks;
    for (const QueTimerAction& request : std::exchange(timeOuts.requests, {})) {
        if (request.actionType == TimerActionType::Del) {
            std::erase(tasks, request.timerAction);
        } else if (std::ranges::find(tasks, request.timerAction) == tasks.end()) {
            tasks.push_back(request.timerAction);
        }
    }

    for (size_t i = 0; i < tasks.size(); ++i) {
        const auto task = tasks[i];
        // An earlier task in this pass may have cancelled this one. Its interval of -1 would
        // otherwise make it due immediately.
        if (task->Interval == kCancelled) continue;
        task->SetTimerTick(task->TimerTick() + delta);
        // With InvokeTimes 1 the first firing brings InvokeNum to 1 and the time-out is removed;
        // with 0 it stays until cancelled.
        if (task->InvokeTimes != 0 && task->InvokeNum() >= task->InvokeTimes) RemoveTimeOutDo(task->TaskFun);
    }
}

}  // namespace tarn
