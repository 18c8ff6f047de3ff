#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/input/input_event.h"

namespace tarn {

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;  // since the last frame

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// One step of text editing: a key that went down or repeated, typed text, or a named command.
struct Keystroke {
    Key key = Key::None;
    std::u32string text;
    bool shift = false, control = false;
    std::string command;  // "SelectAll"
};

// The devices as they stand in this frame. Positions are screen pixels from the bottom left. A finger never
// shows as the mouse, nor the mouse as a finger. Main thread only.
namespace Input {

// Takes effect at the start of a frame, in order. A press and its release never share a frame: the later
// waits for the next.
void Post(InputEvent event);
bool HasPendingEvents();
// Raised at the start of every frame, once that has happened.
Event<>& Updated();

// False until the mouse has first moved or been pressed.
bool HasMouse();
Vector2 MousePosition();
Vector2 MouseDelta();
// In notches; y is positive away from the user.
Vector2 Wheel();

// WasPressed and WasReleased hold for the one frame of the change.
bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);
bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);

// In the order of their beginning. A touch is listed for the last time in the frame in which it ends.
const std::vector<Touch>& Touches();

// Takes the next of this frame's keystrokes; false when none is left.
bool PopKeystroke(Keystroke& keystroke);
// The text that an input method is composing.
const std::string& Composition();

}  // namespace Input
}  // namespace tarn
