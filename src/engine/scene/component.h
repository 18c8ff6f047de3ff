#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/task.h"
#include "engine/scene/scene_entity.h"

namespace tarn {

// Behaviour attached to a scene object. The engine calls the On... functions; an exception from one is
// logged and harms no other.
class Component : public SceneEntity {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True from just before OnEnable until just before OnDisable.
    bool IsRunning() const { return running_; }

    // Runs the task's first step before it returns. The task ends early when it is stopped, or when this
    // component is destroyed or its object deactivated, but not when the component is merely disabled.
    // On an inactive object nothing starts and an error is logged.
    TaskHandle StartTask(Task task, std::string_view name = {});
    void StopTasks(std::string_view name);
    void StopAllTasks();

protected:
    Component() = default;

    // Once, when its object is first active, even if the component is disabled. Stored fields are set.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    // Once, before its first frame call.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after OnWake.
    virtual void OnDestroy() {}

    // The application's, for every component that has woken on an active object.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // For a component that has woken: its layout rectangle has another size or pivot; it or an ancestor has
    // another parent; its children are others or in another order.
    virtual void OnRectChanged() {}
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class ComponentCalls;
    friend class SceneObject;
    friend class LayoutRect;
    friend class Transform;
    friend class World;

    // Override these like the others. They are private because the defaults take the component off the
    // list, so that it costs nothing per frame; an override must not call them.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    // Wakes, enables or disables it, as its own switch and its object's state now demand.
    void Reconcile();
    void TearDown();

    struct OwnedTask {
        std::string name;
        TaskHandle handle;
    };

    std::vector<OwnedTask> tasks_;
    int callSlots_[3] = {-1, -1, -1};  // its places in the lists of ComponentCalls
    bool enabled_ = true, woken_ = false, started_ = false, running_ = false, dying_ = false;
};

}  // namespace tarn
