#pragma once

#include <map>
#include <memory>

#include "engine/ui/events/event_data.h"

namespace tarn {

class PointerTracker;

// Turns each frame's input into UI events, before any frame call, and keeps the selected object. It runs
// from the first canvas on; reach it with UiEvents().
class UiDispatcher {
public:
    UiDispatcher();
    ~UiDispatcher();

    Ref<SceneObject> Selected() const { return selected_; }
    // Tells the old and the new one. An empty handle selects nothing.
    void Select(Ref<SceneObject> object);

    // Whether the mouse or any finger is over a graphic that takes input.
    bool IsPointerOverUi() const;

    // Switched off, it sends no events.
    bool enabled = true;
    // How far a pressed pointer moves before a drag begins, in pixels.
    float dragThreshold = 10;

private:
    void Dispatch();
    void DispatchKeys();
    void DispatchMouse();
    void DispatchTouches();
    PointerTracker& Tracker(int pointerId);

    std::map<int, std::unique_ptr<PointerTracker>> pointers_;
    Ref<SceneObject> selected_;
    bool selecting_ = false;
};

UiDispatcher& UiEvents();

}  // namespace tarn
