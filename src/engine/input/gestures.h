#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/scene_event.h"
#include "engine/scene/component.h"

namespace tarn {

// A touch, or the mouse while its left button is held. Positions are screen pixels.
struct Finger {
    static constexpr int kMouse = -1;

    int id = 0;
    Vector2 position{0}, lastPosition{0};
    bool startedOverUi = false;

    std::string ToString() const;
};

// Lets a finger select an object by pressing on a collider at or below it. It stays selected until a first
// finger goes down elsewhere in the world.
class Pickable final : public Component {
public:
    bool IsSelected() const { return selected_; }
    // Raises onSelect, also when it is selected already.
    void Select(Finger finger);
    void Deselect() { selected_ = false; }

    SceneEvent<Finger> onSelect;

private:
    void OnEnable() override;
    void OnDisable() override { Deselect(); }

    bool selected_ = false;
};

// While one of these runs, the mouse wheel counts as a pinch: a desktop has no second finger.
class WheelPinch final : public Component {
public:
    float ratioPerNotch = 1.1f;  // for a turn towards the user

private:
    void OnEnable() override;
    void OnDisable() override;
};

// What gestures ask of the UI and of the world, which are built on top of input.
class UiProbe {
public:
    virtual ~UiProbe() = default;
    virtual bool IsOverUi(Vector2 screenPosition) = 0;
};

class WorldProbe {
public:
    virtual ~WorldProbe() = default;
    // Empty when the main camera sees no collider there.
    virtual Ref<SceneObject> ObjectAt(Vector2 screenPosition) = 0;
};

// Dragging and pinching the world, as of this frame. Main thread only.
namespace Gestures {

// Without those that began or now are over the UI; none while a given `required` is not selected.
std::vector<Finger> Fingers(Ref<Pickable> required = {});
// Their average movement in pixels; zero without any.
Vector2 ScreenDelta(std::span<const Finger> fingers);
// Their last spread over their present one, so below 1 while they part; 1 without a pinch.
float PinchRatio(std::span<const Finger> fingers);

}  // namespace Gestures
}  // namespace tarn
