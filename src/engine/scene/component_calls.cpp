/*
 * Keeps a list of components for each kind of frame call and walks it when the frame loop reaches
 * that phase. A component that begins to run waits in joining_ until RunStarts calls its OnStart,
 * if still due, and gives it a slot in each list. Each component remembers its own slots, so
 * leaving needs no search.
 */
#include "engine/scene/component_calls.h"

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"

namespace tarn {

ComponentCalls::ComponentCalls() {
    FrameLoop& loop = Service<FrameLoop>();
    loop.Add(FramePhase::Starts, {this, &ComponentCalls::RunStarts});
    loop.Add(FramePhase::FixedStep, {this, &ComponentCalls::Run<kFixedStep>});
    loop.Add(FramePhase::Frame, {this, &ComponentCalls::Run<kFrame>});
    // What was made during this frame starts before it is first drawn.
    loop.Add(FramePhase::LateFrame, {this, &ComponentCalls::RunStarts});
    loop.Add(FramePhase::LateFrame, {this, &ComponentCalls::Run<kLateFrame>});
}

void ComponentCalls::Join(Component& component) {
    joining_.emplace_back(component);
}

void ComponentCalls::Leave(Component& component, Kind kind) {
    const int slot = std::exchange(component.callSlots_[kind], -1);
    if (slot < 0) return;
    // The entry is nulled, not erased: erasing would shift the entries behind it, spoiling their
    // slots and a walk in progress.
    lists_[kind].components[slot] = nullptr;
    lists_[kind].hasHoles = true;
}

void ComponentCalls::LeaveAll(Component& component) {
    for (const Kind kind : {kFixedStep, kFrame, kLateFrame}) Leave(component, kind);
}

void ComponentCalls::RunStarts() {
    // By index: a start may add to the list.
    for (size_t i = 0; i < joining_.size(); ++i) {
        Component* component = joining_[i].Get();
        if (!component || !component->running_) continue;
        // started_ outlives being disabled, so a component enabled again rejoins the lists without
        // a second OnStart.
        if (!std::exchange(component->started_, true)) Guarded([&] { component->OnStart(); });

        for (const Kind kind : {kFixedStep, kFrame, kLateFrame}) {
            // OnStart may have disabled the component, so running_ is asked again. The slot test
            // keeps a component that joined twice from being listed twice.
            if (!component->running_ || component->callSlots_[kind] >= 0) continue;
            component->callSlots_[kind] = static_cast<int>(lists_[kind].components.size());
            lists_[kind].components.push_back(component);
        }
    }
    joining_.clear();
}

template <ComponentCalls::Kind kind>
void ComponentCalls::Run() {
    CloseHoles(kind);
    for (Component* component : lists_[kind].components) {
        if (!component) continue;
        Guarded([component] {
            if constexpr (kind == kFixedStep) component->OnFixedStep();
            if constexpr (kind == kFrame) component->OnFrame();
            if constexpr (kind == kLateFrame) component->OnLateFrame();
        });
    }
}

void ComponentCalls::CloseHoles(Kind kind) {
    List& list = lists_[kind];
    if (!std::exchange(list.hasHoles, false)) return;
    std::erase(list.components, nullptr);
    // Erasing keeps the order, so slots are dealt out anew from 0: with slot 1 of three empty, the
    // component at 2 moves to 1.
    for (int slot = 0; Component * component : list.components) component->callSlots_[kind] = slot++;
}

}  // namespace tarn
