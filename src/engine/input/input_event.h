#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"
#include "engine/input/keys.h"

// What a device reports. Positions are screen pixels from the bottom left.
namespace tarn {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct MouseMoved {
    Vector2 position;
};

struct MouseButtonChanged {
    MouseButton button;
    bool down;
};

struct WheelTurned {
    Vector2 notches;  // y is positive away from the user
};

struct TouchChanged {
    int id;  // 0 or more, and the same for as long as the finger stays down
    TouchPhase phase;
    Vector2 position;
};

// A held key repeats its `down`.
struct KeyChanged {
    Key key;
    bool down;
};

struct TextTyped {
    std::string text;
};

// What an input method is still composing; empty once it is done.
struct TextComposed {
    std::string text;
};

// Made-up input only: what follows it waits for the next frame.
struct FrameBreak {};

using InputEvent = std::variant<MouseMoved, MouseButtonChanged, WheelTurned, TouchChanged, KeyChanged,
                                TextTyped, TextComposed, FrameBreak>;

}  // namespace tarn
