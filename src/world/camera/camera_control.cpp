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
    size += wheel < 0 ? step : -step;
}

void CameraControl::OnDrag(PointerData& data) {
    const Vector2 moved = (data.position - startDragPos) * moveSpeed * zoomSpeed;
    camera->GetTransform().SetLocalPosition(originalPos - Vector3(moved.x, 0, moved.y));
}

void CameraControl::RememberPosition() {
    originalPos = Required(camera, "camera").GetTransform().LocalPosition();
}

}  // namespace tarn
