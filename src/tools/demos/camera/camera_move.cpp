#include "tools/demos/camera/camera_move.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "tools/demos/camera/mouse_fingers.h"

namespace tarn::Shearing {

namespace {

void ReadSpeed(std::string_view text, float& speed, float& copy) {
    const std::optional<float> number = ParseFloat(text);
    if (number && std::isfinite(*number)) speed = copy = *number;
}

// The sea is the plane y = 0, from which the rig measures the camera's height. A zoom stops where it would
// take the camera below this height, since past the surface the picture would be the inside of the sea.
constexpr float kLowest = 1;

// Where a zoom by `step` in the parent's space takes the transform, stopping at the lowest height.
Vector3 AboveTheSea(const Transform& transform, Vector3 step) {
    const Vector3 from = transform.LocalPosition();
    const Ref<Transform> parent = transform.Parent();
    const auto height = [&](Vector3 local) { return parent ? parent->PointToWorld(local).y : local.y; };
    const float start = height(from), end = height(from + step);
    if (end >= kLowest || end >= start) return from + step;
    return from + step * std::clamp((start - kLowest) / (start - end), 0.0f, 1.0f);
}

void Glide(Transform& transform, Vector3 target, float speed) {
    transform.SetLocalPosition(Lerp(transform.LocalPosition(), target, Time::Delta() * speed));
}

}  // namespace

void CameraMove::OnWake() {
    endPos = cameraMoveTrans->LocalPosition();
    input_1->onEndEdit.AddListener({this, &CameraMove::OnEndEdit_move});
    input_2->onEndEdit.AddListener({this, &CameraMove::OnEndEdit_scale});
    initHeight = cameraScaleTrans->Position().y;
}

void CameraMove::OnEndEdit_move(std::string text) {
    Log::Error(text);
    ReadSpeed(text, moveSpeed_1, moveSpeed);
}

void CameraMove::OnEndEdit_scale(std::string text) {
    ReadSpeed(text, scaleSpeed_1, scaleSpeed);
}

void CameraMove::OnFrame() {
    const Ref<MouseFingers> mouse = GetComponent<MouseFingers>();
    const std::vector<Touch> touches = mouse && Input::Touches().empty() ? mouse->Read() : Input::Touches();
    if (touches.size() == 1) Drag(touches[0]);
    if (touches.size() > 1) Pinch(touches[0], touches[1]);
    Glide(*cameraMoveTrans, endPos, lerpMoveSpeed_1);
    Glide(*cameraScaleTrans, endScalePos, lerpScaleSpeed_1);
}

void CameraMove::Drag(const Touch& touch) {
    if (touch.phase == TouchPhase::Began || touch.IsOver()) {
        needMove = !touch.IsOver();
    } else if (needMove) {
        const Vector2 delta = touch.position - preTouch.position;
        // The higher the camera, the further a pixel takes it.
        const float scale = initHeight == 0 ? 1 : cameraScaleTrans->Position().y / initHeight;
        const Vector3 pull = cameraMoveTrans->Right() * delta.x + cameraMoveTrans->Forward() * delta.y;
        endPos = cameraMoveTrans->LocalPosition() - pull * (moveSpeed_1 * scale * zoom_1);
    }
    preTouch = touch;
}

void CameraMove::Pinch(const Touch& first, const Touch& second) {
    if (first.phase != TouchPhase::Began && second.phase != TouchPhase::Began) {
        if (first.IsOver() || second.IsOver()) {
            // The finger that stays goes on dragging from where it is.
            preTouch = second.IsOver() ? first : second;
            return;
        }
        const float spread = glm::distance(first.position, second.position) -
                             glm::distance(oldTouch1.position, oldTouch2.position);
        const Vector3 forward = cameraScaleTrans->Forward();
        endScalePos =
            AboveTheSea(*cameraScaleTrans, Vector3(0, forward.y, forward.z) * spread * scaleSpeed_1);
    }
    oldTouch1 = first;
    oldTouch2 = second;
}

}  // namespace tarn::Shearing
