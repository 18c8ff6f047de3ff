/*
 * Takes a component through waking, running, stopping and teardown, and keeps the tasks started on
 * it. Reconcile compares what the component's switch and its object's state demand with what has
 * been done, and makes the callbacks that close the gap; SetEnabled and TearDown change a flag and
 * then rely on it. While running, a component is entered with ComponentCalls.
 */
#include "engine/scene/component.h"

#include "engine/base/services.h"
#include "engine/base/task_scheduler.h"
#include "engine/scene/component_calls.h"
#include "engine/scene/scene_object.h"

namespace tarn {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before OnWake only the flag is kept, as Reconcile could otherwise wake the component early.
    if (woken_) Reconcile();
}

TaskHandle Component::StartTask(Task task, std::string_view name) {
    if (dying_ || !Owner().IsActive()) {
        Log::Error("A task of {} cannot start: \"{}\" is not active", ReadableName(typeid(*this)), Path());
        return {};
    }
    std::erase_if(tasks_, [](const OwnedTask& owned) { return !owned.handle.IsRunning(); });
    return Service<TaskScheduler>().Start(std::move(task), [&](TaskHandle handle) {
        tasks_.push_back({std::string(name), handle});
    });
}

void Component::StopTasks(std::string_view name) {
    // Walks a copy, so the loop holds even if stopping a task changes tasks_.
    for (const OwnedTask& owned : std::vector(tasks_)) {
        if (owned.name == name) owned.handle.Stop();
    }
}

void Component::StopAllTasks() {
    for (const OwnedTask& owned : std::exchange(tasks_, {})) owned.handle.Stop();
}

void Component::OnFixedStep() {
    Service<ComponentCalls>().Leave(*this, ComponentCalls::kFixedStep);
}

void Component::OnFrame() {
    Service<ComponentCalls>().Leave(*this, ComponentCalls::kFrame);
}

void Component::OnLateFrame() {
    Service<ComponentCalls>().Leave(*this, ComponentCalls::kLateFrame);
}

void Component::Reconcile() {
    // Asked anew after each callback, which may have changed anything.
    const auto isLive = [this] { return !dying_ && Owner().IsActive(); };

    if (!isLive()) {
        StopAllTasks();
    } else if (!std::exchange(woken_, true)) {
        Guarded([this] { OnWake(); });
    }

    const bool shouldRun = enabled_ && isLive();
    // running_ is set before the callbacks, so a nested call sees the new state. If OnWake calls
    // SetEnabled(true), the inner Reconcile enables the component and the outer one returns here.
    if (shouldRun == std::exchange(running_, shouldRun)) return;
    if (shouldRun) {
        Service<ComponentCalls>().Join(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Service<ComponentCalls>().LeaveAll(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::TearDown() {
    if (std::exchange(dying_, true)) return;
    // With dying_ set, this stops the tasks and disables a running component, so OnDisable comes
    // ahead of OnDestroy.
    Reconcile();
    if (woken_) Guarded([this] { OnDestroy(); });
}

}  // namespace tarn
