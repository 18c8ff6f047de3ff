/*
 * Turns SDL events into the engine's input events. ConnectInput makes one translator, which serves
 * both as the text entry device and as a listener to the window's events; what it recognises is
 * posted to Input's queue and applied there later. Mouse and finger positions are first expressed
 * as shares of the window and then become screen pixels counted from the bottom left. Keys and
 * buttons without a counterpart are dropped.
 */
#include "engine/host/window_input.h"

#include <SDL.h>

#include "engine/base/application.h"
#include "engine/base/services.h"
#include "engine/host/window.h"
#include "engine/input/input.h"
#include "engine/input/text_entry.h"

namespace tarn {
namespace {

Key KeyOf(SDL_Keycode code) {
    // Codes outside the runs handled below. Several share one key, so left and right Shift cannot
    // be told apart, and Android's back button counts as Escape.
    static constexpr std::pair<SDL_Keycode, Key> kOthers[] = {
        {SDLK_SPACE, Key::Space},   {SDLK_RETURN, Key::Return},     {SDLK_KP_ENTER, Key::Return},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},    {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_TAB, Key::Tab},           {SDLK_BACKQUOTE, Key::Backquote},
        {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},       {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},         {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},  {SDLK_LCTRL, Key::Control},     {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},      {SDLK_RALT, Key::Alt},          {SDLK_KP_0, Key::Digit0}};

    // Letters are consecutive on both sides, so the distance carries over: SDLK_c is 2 past SDLK_a
    // and gives the key 2 after A.
    if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return KeyAfter(Key::Digit0, code - SDLK_0);
    // SDL places the keypad's 0 after its 9, so this run starts at 1 and the 0 is in the table.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return KeyAfter(Key::Digit1, code - SDLK_KP_1);
    if (code >= SDLK_F1 && code <= SDLK_F12) return KeyAfter(Key::F1, code - SDLK_F1);
    for (const auto& [other, key] : kOthers) {
        if (other == code) return key;
    }
    return Key::None;
}

// From shares of the window, counted from its top left.
Vector2 ToScreen(float x, float y) {
    // Flips y: the share (0.25, 0.25) of an 800 x 600 screen becomes (200, 450).
    return Vector2(x, 1 - y) * Screen().Size();
}

class WindowInput final : public TextEntryDevice {
public:
    explicit WindowInput(SDL_Window* window) : window_(window) {}

    void Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEMOTION:
                return MoveMouse(event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return ChangeButton(event.button);
            case SDL_MOUSEWHEEL:
                // The precise values keep the fractions of a notch that smooth wheels and
                // touchpads report.
                return Input::Post(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
            case SDL_FINGERDOWN:
                return ChangeFinger(event.tfinger, TouchPhase::Began);
            case SDL_FINGERMOTION:
                return ChangeFinger(event.tfinger, TouchPhase::Moved);
            case SDL_FINGERUP:
                return ChangeFinger(event.tfinger, TouchPhase::Ended);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return ChangeKey(event.key);
            case SDL_TEXTINPUT:
                return Input::Post(TextTyped{event.text.text});
            case SDL_TEXTEDITING:
                return Input::Post(TextComposed{event.edit.text});
        }
    }

    std::string ClipboardText() override {
        // SDL's buffer has to be released with SDL_free; the returned string is built from it
        // before that happens.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    void SetTyping(bool typing) override { typing ? SDL_StartTextInput() : SDL_StopTextInput(); }

private:
    // The window's points need not be pixels.
    void MoveMouse(int x, int y) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        // Half a point is added to aim at the middle of a point: x = 0 in a window 100 wide gives
        // 0.005. The lower bound of 1 prevents a division by zero.
        Input::Post(MouseMoved{ToScreen((x + 0.5f) / std::max(width, 1), (y + 0.5f) / std::max(height, 1))});
    }

    void ChangeButton(const SDL_MouseButtonEvent& event) {
        static constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Middle,
                                                   MouseButton::Right};
        // SDL numbers left, middle and right as 1, 2 and 3. Further buttons would index past the
        // table.
        if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT) return;
        // Posted before the button, so that the press takes effect where it happened.
        MoveMouse(event.x, event.y);
        Input::Post(MouseButtonChanged{kButtons[event.button - SDL_BUTTON_LEFT], event.state == SDL_PRESSED});
    }

    static void ChangeKey(const SDL_KeyboardEvent& event) {
        const Key key = KeyOf(event.keysym.sym);
        // Repeats of a held key are posted as presses too, which lets a text field repeat a
        // character or a deletion.
        if (key != Key::None) Input::Post(KeyChanged{key, event.state == SDL_PRESSED});
    }

    // A finger takes the lowest id that is free.
    void ChangeFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
        // Just touch screens report positions within the window; a trackpad's fingers are ignored.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // Looks for the slot this finger already holds. A new finger may take an empty one, while
        // an eleventh finger, or a move of one that has no slot, is dropped.
        auto slot = std::ranges::find(fingers_, std::optional(event.fingerId));
        if (slot == fingers_.end() && phase == TouchPhase::Began) {
            slot = std::ranges::find(fingers_, std::optional<SDL_FingerID>());
        }
        if (slot == fingers_.end()) return;
        *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(event.fingerId);
        // The slot's index is the id, also for the end that has just emptied it. If finger 0 lifts
        // while 1 stays, the next finger becomes 0.
        Input::Post(
            TouchChanged{static_cast<int>(slot - fingers_.begin()), phase, ToScreen(event.x, event.y)});
    }

    SDL_Window* window_;
    std::array<std::optional<SDL_FingerID>, 10> fingers_;
};

}  // namespace

void ConnectInput(Window& window) {
    // Otherwise SDL would also report a touch as mouse events, and one finger would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Until a field asks for it, an input method must not swallow the game's keys.
    SDL_StopTextInput();

    // The handle is read once here, so the window must be open by now. The listener's copy of the
    // pointer keeps the translator alive.
    const auto input = std::make_shared<WindowInput>(window.Handle());
    Provide<TextEntryDevice>(input);
    window.onEvent.AddListener([input](const SDL_Event& event) { input->Translate(event); });
}

}  // namespace tarn
