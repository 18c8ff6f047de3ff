/*
 * Queues events as they are posted and applies them in order, in the frame's Input phase, to one
 * shared state that the query functions read. An update first clears what lasts a single frame,
 * then applies events until the queue is empty or one has to wait. That event and those behind it
 * stay queued, so the order holds and a quick press and release both remain visible. Listeners to
 * Updated run last and see the finished state.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

// A button or key that changes at most once per frame. If a press and its release arrive together,
// the press shows in this frame and the release waits for the next.
struct Switch {
    bool held = false, changed = false;

    // False when it has already changed in this frame.
    bool Set(bool down) {
        // A repeat of the present state is accepted, so it does not hold up the queue.
        if (down == held) return true;
        if (changed) return false;
        held = down;
        changed = true;
        return true;
    }
};

// Each Apply gives false when the event has to wait for the next frame.
struct InputState {
    InputState() { Service<FrameLoop>().Add(FramePhase::Input, {this, &InputState::Update}); }

    void Update() {
        ForgetLastFrame();
        // Picks the overload for the event's type; the first false ends the loop and leaves that
        // event at the front.
        const auto apply = [this](const auto& event) { return Apply(event); };
        while (!pending.empty() && std::visit(apply, pending.front())) pending.pop_front();
        updated.RaiseGuarded();
    }

    void ForgetLastFrame() {
        for (Switch& button : buttons) button.changed = false;
        for (Switch& key : keys) key.changed = false;
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        // Touches that go on start the frame at rest, with their movement back at its default,
        // until an event moves them.
        for (Touch& touch : touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
        mouseDelta = wheel = {};
        keystrokes.clear();
        // The break that stopped the last update has done its work. Two in a row hold back what
        // follows for one more frame.
        if (!pending.empty() && std::holds_alternative<FrameBreak>(pending.front())) pending.pop_front();
    }

    bool Apply(const MouseMoved& event) {
        // A press or release keeps the position at which it happened.
        if (std::ranges::any_of(buttons, &Switch::changed)) return false;
        // The first known position has nothing to be measured from. Later moves in a frame add up:
        // x from 10 to 13 to 18 gives 8.
        if (hasMouse) mouseDelta += event.position - mousePosition;
        mousePosition = event.position;
        hasMouse = true;
        return true;
    }

    bool Apply(const MouseButtonChanged& event) {
        hasMouse = true;
        return Of(event.button).Set(event.down);
    }

    bool Apply(const WheelTurned& event) {
        wheel += event.notches;
        return true;
    }

    bool Apply(const TouchChanged& event) {
        const auto touch = std::ranges::find(touches, event.id, &Touch::id);
        if (touch == touches.end()) {
            // A move or end of an unknown touch is dropped, and counts as applied so that it does
            // not block the queue.
            if (event.phase == TouchPhase::Began) touches.push_back({event.id, event.phase, event.position});
            return true;
        }
        // A beginning or an end is shown for a whole frame. A tap thus begins in one frame and
        // ends in the next, and a reused id waits until the old touch is gone.
        if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        // A second beginning of a known touch counts as a move.
        touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
        return true;
    }

    bool Apply(const KeyChanged& event) {
        if (!Of(event.key).Set(event.down)) return false;
        // A repeated press of a held key gets past this point and adds a keystroke, although the
        // switch does not change again.
        if (!event.down) return true;
        const bool control = Of(Key::Control).held;
        // Control with A becomes a command; other keys are passed on with their modifiers.
        if (control && event.key == Key::A) {
            keystrokes.push_back({.command = "SelectAll"});
        } else {
            keystrokes.push_back({.key = event.key, .shift = Of(Key::Shift).held, .control = control});
        }
        return true;
    }

    bool Apply(const TextTyped& event) {
        // Typed text completes the composition, which would otherwise remain beside it.
        composition.clear();
        keystrokes.push_back({.text = DecodeUtf8(event.text)});
        return true;
    }

    bool Apply(const TextComposed& event) {
        composition = event.text;
        return true;
    }

    // Stays at the front until the next update removes it.
    bool Apply(FrameBreak) { return false; }

    Switch& Of(MouseButton button) { return At(buttons, static_cast<int>(button), "Mouse button"); }
    Switch& Of(Key key) { return At(keys, static_cast<int>(key), "Key"); }

    std::deque<InputEvent> pending;
    Event<> updated;

    std::array<Switch, 3> buttons;
    std::array<Switch, kKeyCount> keys;
    Vector2 mousePosition, mouseDelta, wheel;
    bool hasMouse = false;
    std::vector<Touch> touches;
    std::deque<Keystroke> keystrokes;
    std::string composition;
};

InputState& State() {
    return Service<InputState>();
}

}  // namespace

namespace Input {

// clang-format off
void Post(InputEvent event) { State().pending.push_back(std::move(event)); }
// Also true after an update that left events waiting.
bool HasPendingEvents() { return !State().pending.empty(); }
Event<>& Updated() { return State().updated; }

bool HasMouse() { return State().hasMouse; }
Vector2 MousePosition() { return State().mousePosition; }
Vector2 MouseDelta() { return State().mouseDelta; }
Vector2 Wheel() { return State().wheel; }

bool IsHeld(MouseButton button) { return State().Of(button).held; }
// With at most one change per frame, the present state tells which way the switch went.
bool WasPressed(MouseButton button) { return State().Of(button).changed && IsHeld(button); }
bool WasReleased(MouseButton button) { return State().Of(button).changed && !IsHeld(button); }
bool IsHeld(Key key) { return State().Of(key).held; }
bool WasPressed(Key key) { return State().Of(key).changed && IsHeld(key); }
bool WasReleased(Key key) { return State().Of(key).changed && !IsHeld(key); }

const std::vector<Touch>& Touches() { return State().touches; }
const std::string& Composition() { return State().composition; }
// clang-format on

bool PopKeystroke(Keystroke& keystroke) {
    // Takes the oldest keystroke, so one reader's keystroke is gone for the others. Those left
    // unread are cleared by the next update.
    auto& keystrokes = State().keystrokes;
    if (keystrokes.empty()) return false;
    keystroke = std::move(keystrokes.front());
    keystrokes.pop_front();
    return true;
}

}  // namespace Input
}  // namespace tarn
