#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/input/keys.h"

// What a UI event carries. The dispatcher owns these by shared pointers and reuses them from event to event.
namespace tarn {

class Camera;
class SceneObject;

class EventData : public Object {
public:
    // Set by a handler of the selected object's update to keep this frame's keys from also being a move, a
    // submit or a cancel.
    bool used = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisData final : public EventData {
public:
    MoveDirection direction = MoveDirection::None;
    Vector2 vector;
};

// One finger, or one button of the mouse. Positions are screen pixels.
class PointerData final : public EventData {
public:
    int pointerId = -1;  // a touch's id; -1, -2 and -3 for the left, right and middle buttons
    MouseButton button = MouseButton::Left;  // a finger counts as the left one
    Vector2 position, delta, pressPosition;
    Vector2 scrollDelta;  // in notches

    // The graphic under the pointer now and at the press, and the cameras that showed them (empty on an
    // overlay canvas).
    Ref<SceneObject> hit, pressHit;
    Ref<Camera> camera, pressCamera;
    // Who gets the release and who the drag. A handler may hand either on.
    Ref<SceneObject> pressTarget, dragTarget;

    int clickCount = 0;
    bool dragging = false;
    bool canClick = false;  // cleared to keep the release from being a click
    // Cleared when a drag may start, it lets the drag begin with the first movement.
    bool waitsForThreshold = true;
};

}  // namespace tarn
