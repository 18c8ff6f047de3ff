/*
 * Turns finger gestures into movement and scale of the object that carries these components, and
 * holds that object inside the map. Drag and pinch each read their gesture once a frame and write
 * the transform only when it changed something; the clamp runs every frame, whoever moved the
 * object.
 */
#include "world/camera/camera_rig.h"

#include "core/log/logger.h"

namespace tarn {

// The inner max lifts negative coordinates to 0 and the outer min caps them. With a MoveRange.x of
// 100, an x of 120 becomes 100 and -5 becomes 0. The cap for y is 0, so the height always ends at
// 0. A MoveRange left at zero pins the object to the origin.
void GameTouchComponent::OnFrame() {
    const Vector3 position = GetTransform().Position();
    ToPosition(glm::min(Vector3(MoveRange.x, 0, MoveRange.z), glm::max(position, Vector3(0))));
}

void MoveWorldDrag::OnStart() {
    if (!RequiredSelectable) RequiredSelectable = GetComponent<Pickable>();
}

void MoveWorldDrag::OnFrame() {
    const Vector2 delta = Gestures::ScreenDelta(Gestures::Fingers(RequiredSelectable));
    if (delta != Vector2(0)) Translate(delta);
}

void MoveWorldDrag::Translate(Vector2 screenDelta) {
    // The type needs its namespace here, because the member called Camera hides it.
    const Ref<tarn::Camera> camera = Camera ? Camera : tarn::Camera::Main();
    if (!camera) {
        return Logger::Log(
            LogColor::red,
            "Failed to find camera. Either tag your camera as MainCamera, or set one in this component.",
            this);
    }
    // Going through screen space keeps the object's depth from the camera, so the world distance
    // moved fits the finger's travel at that depth. The delta is subtracted to move against the
    // fingers.
    Transform& transform = GetTransform();
    transform.SetPosition(
        camera->ScreenToWorld(camera->WorldToScreen(transform.Position()) - Vector3(screenDelta, 0)));
}

void ScaleWorldPinch::OnStart() {
    if (!RequiredSelectable) RequiredSelectable = GetComponent<Pickable>();
}

// The ratio multiplies the current scale, so successive frames compound. At a ratio of 1 nothing
// is written, so a starting scale outside the limits stays until the first pinch.
void ScaleWorldPinch::OnFrame() {
    const float ratio = Gestures::PinchRatio(Gestures::Fingers(RequiredSelectable));
    if (ratio != 1) Scale(GetTransform().LocalScale() * ratio);
}

// Each axis is clamped by itself: with the default limits, 2 pinched by 2 gives 4 and is held at
// 3.
void ScaleWorldPinch::Scale(Vector3 scale) {
    GetTransform().SetLocalScale(ScaleClamp ? glm::clamp(scale, ScaleMin, ScaleMax) : scale);
}

}  // namespace tarn
