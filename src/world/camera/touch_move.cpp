/*
 * Drags a collider's object by the distance between successive ray hits under the mouse. OnFrame
 * compares the new hit with the saved one and leaves a step in movePos; OnLateFrame takes that
 * step and applies it once. Any touch on the screen turns the mouse handling off for that frame.
 */
#include "world/camera/touch_move.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"

namespace tarn {

void TouchMove::OnFrame() {
    if (!Input::Touches().empty()) return;
    const bool mouseDown = Input::WasPressed(MouseButton::Left);
    if (!mouseDown && !Input::IsHeld(MouseButton::Left) && !Input::WasReleased(MouseButton::Left)) return;

    // A new press forgets the last drag's hit; otherwise pressing the same object elsewhere would
    // make it jump by the distance between the two points.
    if (mouseDown) save.reset();
    const std::optional<RayHit> hit = CastRay(cam->ScreenRay(Input::MousePosition()));
    if (!hit) return;
    if (save && save->collider == hit->collider) {
        // Only across the view: the bumps of its surface must not pull it towards the camera.
        const Vector3 step = hit->point - save->point, forward = cam->GetTransform().Forward();
        // Removes the part along the view, which relies on a forward of unit length: a step of (1,
        // 2, 3) with forward (0, 0, 1) leaves (1, 2, 0).
        movePos = step - forward * glm::dot(step, forward);
    }
    // Also the start of a drag: the first hit on a collider moves nothing and only gives the next
    // frame a point to measure from.
    save = hit;
}

void TouchMove::OnLateFrame() {
    // Emptied as it is read, so a step is not applied again in frames without a new one. The zero
    // test must come first: save may be empty then, while a step that is not zero implies a saved
    // hit.
    const Vector3 step = std::exchange(movePos, Vector3(0));
    if (step == Vector3(0) || !save->collider) return;
    Transform& dragged = save->collider->GetTransform();
    dragged.SetPosition(dragged.Position() + step);
}

}  // namespace tarn
