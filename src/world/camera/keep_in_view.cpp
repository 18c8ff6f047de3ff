/*
 * Computes how wide a perspective camera must open to show a box, and applies that to the camera
 * each late frame. The computation depends on the camera's place, direction and near plane but not
 * on its present field of view, so one frame's widening does not feed into the next.
 */
#include "world/camera/keep_in_view.h"

#include "engine/scene/scene_object.h"

namespace tarn {
namespace {

// Beyond this a perspective picture is all distortion.
constexpr float kWidestFieldOfView = 150;

}  // namespace

float FieldOfViewShowing(const Camera& camera, const Bounds& box, float aspect) {
    const Matrix4 view = camera.ViewMatrix();
    float tangent = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the counter choose min or max for x, y and z: corner 5 is max x, min
        // y, max z.
        const Vector3 world(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                            corner & 4 ? box.max.z : box.min.z);
        const Vector3 seen = view * Vector4(world, 1);
        if (seen.z <= camera.nearPlane) continue;
        // Tangent of half the vertical angle. The sideways part is divided by the aspect to turn
        // it into a vertical one: at depth 10 and aspect 2, y = 5 needs 0.5 and x = 20 needs 1, so
        // 1 wins and the result is 90 degrees.
        tangent = std::max({tangent, std::abs(seen.y) / seen.z, std::abs(seen.x) / (seen.z * aspect)});
    }
    return glm::degrees(2 * std::atan(tangent));
}

// Taken once, before any widening, as the lower bound for every later frame.
void KeepInView::OnStart() {
    startFieldOfView_ = Require<Camera>().fieldOfView;
}

void KeepInView::OnLateFrame() {
    Camera& camera = Require<Camera>();
    if (camera.orthographic) return;
    const float needed = FieldOfViewShowing(camera, box, camera.Aspect());
    // From a start of 60, a need of 40 gives 60, 90 gives 90 and 170 gives 150. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp requires, when the
    // camera starts wider than 150.
    camera.fieldOfView =
        std::clamp(needed, startFieldOfView_, std::max(startFieldOfView_, kWidestFieldOfView));
}

}  // namespace tarn
