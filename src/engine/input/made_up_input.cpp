#include "engine/input/made_up_input.h"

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
    Input::Post(FrameBreak{});
    Input::Post(MouseButtonChanged{MouseButton::Left, true});
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Post(MouseMoved{Lerp(from, to, static_cast<float>(frame) / frames)});
        Input::Post(FrameBreak{});
    }
    Input::Post(MouseButtonChanged{MouseButton::Left, false});
}

void Tap(Vector2 position) {
    Input::Post(TouchChanged{0, TouchPhase::Began, position});
    Input::Post(TouchChanged{0, TouchPhase::Ended, position});
}

void Press(const std::vector<Key>& chord) {
    for (const Key key : chord) Input::Post(KeyChanged{key, true});
    for (const Key key : chord) Input::Post(KeyChanged{key, false});
}

std::vector<Key> ParseChord(std::string_view names) {
    std::vector<Key> chord;
    for (const std::string& name : Split(names, "+")) chord.push_back(KeyNamed(Trim(name)));
    return chord;
}

}  // namespace tarn::MadeUpInput
