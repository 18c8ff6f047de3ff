#include "tools/demos/camera/mouse_fingers.h"

#include "engine/base/application.h"
#include "engine/base/services.h"
#include "engine/input/gestures.h"

namespace tarn {

std::vector<Touch> MouseFingers::Read() {
    const Vector2 mouse = Input::MousePosition(), delta = Input::MouseDelta();
    TouchPhase phase = Input::IsHeld(MouseButton::Left) ? TouchPhase::Moved : TouchPhase::Ended;
    if (Input::WasPressed(MouseButton::Left)) {
        UiProbe* ui = Provided<UiProbe>();
        if (!ui || !ui->IsOverUi(mouse)) fingers_ = Input::IsHeld(Key::Shift) ? 2 : 1;
        phase = TouchPhase::Began;
    }

    std::vector<Touch> touches;
    if (fingers_ > 0) touches.push_back({0, phase, mouse, delta});
    if (fingers_ > 1) touches.push_back({1, phase, Screen().Size() - mouse, -delta});
    if (phase == TouchPhase::Ended) fingers_ = 0;
    return touches;
}

}  // namespace tarn
