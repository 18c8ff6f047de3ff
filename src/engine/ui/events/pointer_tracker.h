#pragma once

#include <memory>
#include <vector>

#include "engine/ui/events/event_data.h"
#include "engine/ui/events/ui_raycast.h"

namespace tarn {

// Follows one finger or mouse button and sends the pointer events that its doings amount to.
class PointerTracker {
public:
    explicit PointerTracker(int pointerId);

    // Begins the frame: where it is now, and over what.
    void MoveTo(Vector2 position, Vector2 delta, const UiHit& hit);
    // Tells those that it has left and those that it has entered.
    void Hover(Ref<SceneObject> object);
    void Press();
    void Drag(float threshold);
    void Release(bool mayClick);
    void Scroll(Vector2 notches);

private:
    void BeginDrag();

    std::shared_ptr<PointerData> data_ = std::make_shared<PointerData>();
    std::vector<Ref<SceneObject>> hovered_;  // the innermost first
    Ref<SceneObject> clickTarget_;
    double pressTime_ = 0;
};

}  // namespace tarn
