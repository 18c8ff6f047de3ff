#include "world/camera/camera_control.h"

#include "engine/input/input.h"
#include "engine/scene/transform.h"

namespace tarn {

void CameraControl::OnFrame() {
    constexpr float kFineZoomBelow = 100;
    const float wheel = Input::Wheel().y;
    if (wheel == 0) return;

    float& size = camera->orthographicSize;
    const float step = size < kFineZoomBelow ? zoomSpeed / 2 : zoomSpeed;
    const float zoomed = size + (wheel < 0 ? step : -step);
    // At a size of zero the chart is flat, and below it upside down; a notch that would go so far is not
    // taken.
    if (zoomed > 0) size = zoomed;
}

void CameraControl::OnDrag(PointerData& data) {
    const Vector2 moved = (data.position - startDragPos) * moveSpeed * zoomSpeed;
    camera->GetTransform().SetLocalPosition(originalPos - Vector3(moved.x, 0, moved.y));
}

void CameraControl::RememberPosition() {
    originalPos = Required(camera, "camera").GetTransform().LocalPosition();
}

}  // namespace tarn
