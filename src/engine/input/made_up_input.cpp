/*
 * Spells out a person's gestures as device events and queues them with Input::Post, so each
 * function returns before anything has happened. A FrameBreak goes wherever a step must be seen in
 * a frame of its own. Click, Tap and Press post none, and leave it to Input to keep a press and
 * its release in separate frames.
 */
#include "engine/input/made_up_input.h"

#include <cmath>

#include "engine/base/strings.h"
#include "engine/input/input.h"

namespace tarn::MadeUpInput {

void Click(Vector2 position, MouseButton button) {
    Input::Post(MouseMoved{position});
    Input::Post(MouseButtonChanged{button, true});
    Input::Post(MouseButtonChanged{button, false});
}

void Drag(Vector2 from, Vector2 to, int frames) {
    Input::Post(MouseMoved{from});
    // The pointer arrives a frame before the press, so its jump to `from` is not part of the drag.
    Input::Post(FrameBreak{});
    Input::Post(MouseButtonChanged{MouseButton::Left, true});
    for (int frame = 1; frame <= frames; ++frame) {
        // With 10 frames the first step covers a tenth of the way and the tenth lands on `to`,
        // where the pointer stays for a frame before the button comes up.
        Input::Post(MouseMoved{Lerp(from, to, static_cast<float>(frame) / frames)});
        Input::Post(FrameBreak{});
    }
    Input::Post(MouseButtonChanged{MouseButton::Left, false});
}

void Tap(Vector2 position) {
    Input::Post(TouchChanged{0, TouchPhase::Began, position});
    Input::Post(TouchChanged{0, TouchPhase::Ended, position});
}

void Pinch(Vector2 center, float scale, int frames) {
    constexpr float kWideHalfSpread = 200;
    // The wider end is fixed and the other follows from the scale: 2 goes from 100 to 200 either
    // side of the center, 0.5 from 200 to 100.
    const float from = scale >= 1 ? kWideHalfSpread / scale : kWideHalfSpread;
    const float to = scale >= 1 ? kWideHalfSpread : kWideHalfSpread * scale;
    const auto post = [&](TouchPhase phase, float halfSpread) {
        Input::Post(TouchChanged{0, phase, center - Vector2(halfSpread, 0)});
        Input::Post(TouchChanged{1, phase, center + Vector2(halfSpread, 0)});
        Input::Post(FrameBreak{});
    };
    post(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame)
        post(TouchPhase::Moved, std::lerp(from, to, static_cast<float>(frame) / frames));
    post(TouchPhase::Ended, to);
}

void Wheel(int notches) {
    const float notch = notches < 0 ? -1.0f : 1.0f;
    for (int turned = 0; turned < std::abs(notches); ++turned) {
        Input::Post(WheelTurned{{0, notch}});
        Input::Post(FrameBreak{});
    }
}

void Press(const std::vector<Key>& chord) {
    // For "Shift+Left" Shift is posted first, so it is already down when Left arrives.
    for (const Key key : chord) Input::Post(KeyChanged{key, true});
    for (const Key key : chord) Input::Post(KeyChanged{key, false});
}

std::vector<Key> ParseChord(std::string_view names) {
    std::vector<Key> chord;
    for (const std::string& name : Split(names, "+")) chord.push_back(KeyNamed(Trim(name)));
    return chord;
}

}  // namespace tarn::MadeUpInput
