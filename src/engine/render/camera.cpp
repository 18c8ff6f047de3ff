/*
 * Keeps the list of enabled cameras, draws those that have a target texture, and converts points
 * between world, viewport and screen. OnEnable and OnDisable maintain the list that Main, All and
 * DrawCameraTextures read. The conversions rest on HalfViewAt and the camera's position and
 * rotation; screen coordinates are viewport ones times PixelSize.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/application.h"
#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/render/graphics.h"
#include "engine/render/pipeline/render_pipeline.h"
#include "engine/scene/scene_object.h"

namespace tarn {
namespace {

struct Cameras {
    Cameras() {
        Service<FrameLoop>().Add(FramePhase::Draw, [this] {
            // Set even when headless, where the textures then wait for another call of
            // DrawCameraTextures.
            texturesDue = true;
            if (!App().isHeadless) Graphics::DrawCameraTextures();
        });
    }

    std::vector<Ref<Camera>> enabled;
    bool texturesDue = false;
};

}  // namespace

void Graphics::DrawCameraTextures() {
    // Clearing the flag before drawing limits this to one pass per Draw phase and makes a nested
    // call return at once.
    if (!std::exchange(Service<Cameras>().texturesDue, false)) return;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera || !camera->targetTexture) continue;
        const auto pipeline = RenderPipeline::Current();
        Guarded(
            [&] { pipeline->RendererFor(camera->rendererIndex).DrawCamera(*camera, camera->targetTexture); });
    }
}

Ref<Camera> Camera::Main() {
    // The first one enabled wins; order plays no part.
    for (const Ref<Camera>& camera : Service<Cameras>().enabled) {
        if (camera->Owner().Tag() == "MainCamera") return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Service<Cameras>().enabled;
    // Sorts a copy, lowest order first; equal orders stay in the order of enabling.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    return cameras;
}

void Camera::OnEnable() {
    Service<Cameras>().enabled.push_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Service<Cameras>().enabled,
                  [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

Vector2 Camera::PixelSize() const {
    // At least 1 by 1, so that Aspect never divides by an empty screen's height.
    return targetTexture ? targetTexture->Size() : glm::max(Screen().Size(), 1.0f);
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Vector2 Camera::HalfViewAt(float distance) const {
    // Half the height: with a field of view of 90 degrees, 10 at distance 10. Orthographic views
    // ignore the distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * Aspect(), height};
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The inverse of the camera's placement, without its scale; the conjugate inverts a unit
    // rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    const Vector2 half = HalfViewAt(nearPlane);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::perspective(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
}

Vector3 Camera::WorldToViewport(Vector3 world) const {
    const Vector3 seen = TransformPoint(ViewMatrix(), world);
    const Vector2 half = HalfViewAt(seen.z);
    // At distance 10 with a half view of (20, 10), the seen point (10, 5) gives (0.75, 0.75). A
    // perspective view has no extent at distance 0, so the centre stands in. Behind the camera z
    // is negative, and perspective mirrors x and y.
    return {half.y == 0 ? Vector2(0.5f) : Vector2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorld(Vector3 viewport) const {
    // z is the distance along the view axis, not the length of the ray.
    const Vector3 seen((Vector2(viewport) * 2.0f - 1.0f) * HalfViewAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    return WorldToViewport(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
    return ViewportToWorld(screen / Vector3(PixelSize(), 1));
}

Ray Camera::ScreenRay(Vector2 screen) const {
    // Orthographic rays are all parallel to the view axis; perspective ones pass through the view
    // at distance 1.
    const Vector2 spread = orthographic ? Vector2(0) : (screen / PixelSize() * 2.0f - 1.0f) * HalfViewAt(1);
    return {ScreenToWorld({screen, nearPlane}), GetTransform().Rotation() * Normalized(Vector3(spread, 1))};
}

}  // namespace tarn
