/*
 * Converts between screen pixels, world points and a rectangle's own space. ScreenToWorld meets
 * the view ray with the rectangle's plane; ScreenToLocal and RectContains build on it and treat
 * its empty result as a miss.
 */
#include "engine/ui/canvas/screen_space.h"

#include "engine/render/camera.h"
#include "engine/scene/layout_rect.h"
#include "engine/ui/canvas/canvas.h"

namespace tarn {

std::optional<Vector3> ScreenToWorld(const LayoutRect& rect, Vector2 screenPosition, Ref<Camera> camera) {
    const Ray ray = camera ? camera->ScreenRay(screenPosition) : Ray{Vector3(screenPosition, 0)};
    const Vector3 normal = rect.Forward();
    const float facing = glm::dot(normal, ray.direction);
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // With normal and direction both (0, 0, 1), a ray from z 0 reaches a rectangle at z 5 at
    // distance 5. A negative distance lies behind a camera and is a miss; without a camera it is
    // accepted, as the rectangle may be on either side of z 0.
    const float distance = glm::dot(normal, rect.Position() - ray.origin) / facing;
    if (camera && distance < 0) return std::nullopt;
    return ray.At(distance);
}

std::optional<Vector2> ScreenToLocal(const LayoutRect& rect, Vector2 screenPosition, Ref<Camera> camera) {
    const std::optional<Vector3> world = ScreenToWorld(rect, screenPosition, camera);
    if (!world) return std::nullopt;
    return Vector2(rect.PointToLocal(*world));
}

bool RectContains(const LayoutRect& rect, Vector2 screenPosition, Ref<Camera> camera) {
    // Scaled to nothing, a rectangle would find every position at its pivot.
    const Matrix4& matrix = rect.LocalToWorld();
    if (matrix[0] == Vector4(0) || matrix[1] == Vector4(0)) return false;
    const std::optional<Vector2> local = ScreenToLocal(rect, screenPosition, camera);
    return local && rect.GetRect().Contains(*local);
}

Vector2 WorldToScreen(Vector3 worldPosition, Ref<Camera> camera) {
    return camera ? camera->WorldToScreen(worldPosition) : worldPosition;
}

Vector2 LocalToScreen(const LayoutRect& rect, Vector2 localPosition) {
    const Ref<Canvas> canvas = Canvas::Of(rect);
    return WorldToScreen(rect.PointToWorld(Vector3(localPosition, 0)),
                         canvas ? canvas->EventCamera() : nullptr);
}

Vector2 ScreenCenterOf(const LayoutRect& rect) {
    return LocalToScreen(rect, rect.GetRect().Center());
}

}  // namespace tarn
