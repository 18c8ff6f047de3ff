/*
 * Plays a user by posting input events and then stepping frames until none is pending. A test
 * therefore sees the outcome as soon as a helper returns. Objects are built under one canvas,
 * which is made when first needed.
 */
#include "support/ui_test.h"

#include "engine/input/input.h"
#include "engine/input/made_up_input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_space.h"

namespace tarn {

Transform& UiTest::CanvasRoot() {
    if (!canvas_) canvas_ = SceneObject::CreateUi("Canvas").AddComponent<Canvas>().GetTransform();
    return *canvas_;
}

SceneObject& UiTest::Show(std::string_view json) {
    SceneObject& object = Build(json, CanvasRoot());
    Step();
    return object;
}

void UiTest::Click(Vector2 position) {
    MadeUpInput::Click(position);
    PlayInput();
}

void UiTest::Click(const SceneEntity& target) {
    // Uses the rectangle as it is now, so a target that was just moved or added needs a frame for
    // its layout first; Show has already stepped one.
    Click(ScreenCenterOf(target.GetLayoutRect()));
}

void UiTest::Drag(Vector2 from, Vector2 to, int frames) {
    MadeUpInput::Drag(from, to, frames);
    PlayInput();
}

void UiTest::MouseDown(Vector2 position) {
    // The move has played out before the press is posted, so the pointer is in place when the
    // button goes down. The button then stays down over later calls until MouseUp.
    MouseTo(position);
    Input::Post(MouseButtonChanged{MouseButton::Left, true});
    PlayInput();
}

void UiTest::MouseTo(Vector2 position) {
    Input::Post(MouseMoved{position});
    PlayInput();
}

void UiTest::MouseUp() {
    Input::Post(MouseButtonChanged{MouseButton::Left, false});
    PlayInput();
}

void UiTest::TurnWheel(Vector2 position, Vector2 notches) {
    // Here move and turn are posted together and played out as one.
    Input::Post(MouseMoved{position});
    Input::Post(WheelTurned{notches});
    PlayInput();
}

void UiTest::Press(std::string_view keys) {
    MadeUpInput::Press(MadeUpInput::ParseChord(keys));
    PlayInput();
}

void UiTest::Type(std::string text) {
    Input::Post(TextTyped{std::move(text)});
    PlayInput();
}

// With nothing pending, no frame passes.
void UiTest::PlayInput() {
    while (Input::HasPendingEvents()) Step();
}

}  // namespace tarn
