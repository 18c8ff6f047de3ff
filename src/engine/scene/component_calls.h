#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarn {

// Makes the start, fixed-step, frame and late-frame calls of running components, in the order in which they
// began to run.
class ComponentCalls {
public:
    enum Kind { kFixedStep, kFrame, kLateFrame, kKindCount };

    ComponentCalls();

    void Join(Component& component);
    void Leave(Component& component, Kind kind);
    void LeaveAll(Component& component);

private:
    // Leaving during a walk makes a hole, which the next walk closes.
    struct List {
        std::vector<Component*> components;
        bool hasHoles = false;
    };

    void RunStarts();
    template <Kind kind>
    void Run();
    void CloseHoles(Kind kind);

    std::vector<Ref<Component>> joining_;
    List lists_[kKindCount];
};

}  // namespace tarn
