/*
 * Tells the gesture code what lies under a point of the screen, through two probes without state
 * that WireGestures provides, one for the UI and one for colliders in the world.
 */
#include "app/wiring/gesture_wiring.h"

#include "engine/base/services.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/input/gestures.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/ui_raycast.h"

namespace tarn {
namespace {

class CanvasProbe final : public UiProbe {
    bool IsOverUi(Vector2 screenPosition) override {
        // The debug GUI is asked first, and the UI raycast is skipped when it covers the point.
        return DebugGui::Covers(screenPosition) || !RaycastUi(screenPosition).empty();
    }
};

class ColliderProbe final : public WorldProbe {
    Ref<SceneObject> ObjectAt(Vector2 screenPosition) override {
        const Ref<Camera> camera = Camera::Main();
        // Without a main camera there is no ray to cast, which counts as hitting nothing.
        const std::optional<RayHit> hit = camera ? CastRay(camera->ScreenRay(screenPosition)) : std::nullopt;
        return hit ? &hit->collider->Owner() : nullptr;
    }
};

}  // namespace

void WireGestures() {
    Provide<UiProbe>(std::make_shared<CanvasProbe>());
    Provide<WorldProbe>(std::make_shared<ColliderProbe>());
}

}  // namespace tarn
