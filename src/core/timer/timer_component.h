#pragma once

#include <memory>
#include <vector>

#include "core/registry/markers.h"
#include "core/timer/timer_action.h"
#include "engine/scene/component.h"

namespace tarn {

class ITimerComponent : public Component, public TFW::IComponent {
public:
    virtual void AddTask(std::shared_ptr<TimerAction>) {}
    virtual void RemoveTask(Action /*fun*/) {}
    virtual void AddTimeOutDo(std::shared_ptr<TimerAction>) {}
    virtual void RemoveTimeOutDo(Action /*fun*/) {}
    virtual void AddPermanentTask(std::shared_ptr<TimerAction>) {}
    virtual void RemovePermanentTask(Action /*fun*/) {}
    virtual void RemoveALL() {}
};

enum class TimerActionType { Add, Del };

// A change to one of the lists, waiting for the next pass.
struct QueTimerAction {
    TimerActionType actionType;
    std::shared_ptr<TimerAction> timerAction;
    Action action;
};

// Runs the script's repeating tasks and time-outs every 0.1 s of scaled time. Changes are queued until the
// next pass, so a task may add and remove tasks. A task that throws is logged and the pass goes on.
class TimerComponent final : public ITimerComponent {
public:
    // A task whose function is already listed only lends that entry its interval.
    void AddTask(std::shared_ptr<TimerAction> task) override { timers.QueueAdd(std::move(task)); }
    void RemoveTask(Action fun) override { timers.QueueRemove(std::move(fun)); }
    void AddPermanentTask(std::shared_ptr<TimerAction> task) override { permanent.QueueAdd(std::move(task)); }
    void RemovePermanentTask(Action fun) override { permanent.QueueRemove(std::move(fun)); }

    void AddTimeOutDo(std::shared_ptr<TimerAction> task) override { timeOuts.QueueAdd(std::move(task)); }
    // Cancels the first such time-out at once; one that is still queued is not found.
    void RemoveTimeOutDo(Action fun) override;

    void RemoveALL() override;

private:
    struct TaskList {
        std::vector<std::shared_ptr<TimerAction>> tasks;
        std::vector<QueTimerAction> requests;

        bool IsIdle() const { return tasks.empty() && requests.empty(); }
        TimerAction* Find(const Action& fun) const;
        void QueueAdd(std::shared_ptr<TimerAction> task);
        void QueueRemove(Action fun);
    };

    void OnFrame() override;
    static void RunRepeating(TaskList& list, float delta);
    void RunTimeOuts(float delta);

    static constexpr float detalRealTime = 0.1f;

    TaskList permanent, timers, timeOuts;
    float lastRealTime = 0;
};

}  // namespace tarn
