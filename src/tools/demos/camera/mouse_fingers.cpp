#include "tools/demos/camera/mouse_fingers.h"

#include "engine/base/application.h"
#include "engine/base/services.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"

namespace tarn {

void MouseFingers::OnFrame() {
    const Vector2 mouse = Input::MousePosition();
    const auto post = [&](TouchPhase phase) {
        for (int id = 0; id < fingers_; ++id) {
            Input::Post(TouchChanged{id, phase, id == 0 ? mouse : Screen().Size() - mouse});
        }
    };

    if (Input::WasPressed(MouseButton::Left)) {
        UiProbe* ui = Provided<UiProbe>();
        if (ui && ui->IsOverUi(mouse)) return;
        fingers_ = Input::IsHeld(Key::Shift) ? 2 : 1;
        post(TouchPhase::Began);
    } else if (!Input::IsHeld(MouseButton::Left)) {
        post(TouchPhase::Ended);
        fingers_ = 0;
    } else if (Input::MouseDelta() != Vector2(0)) {
        post(TouchPhase::Moved);
    }
}

}  // namespace tarn
