#pragma once

#include <optional>

#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"

namespace tarn {

// Lets the mouse drag any object with a collider across the view.
class TouchMove final : public Component {
private:
    void OnStart() override { cam = Camera::Main(); }
    void OnFrame() override;
    void OnLateFrame() override;

    Ref<Camera> cam;
    std::optional<RayHit> save;
    Vector3 movePos{0};
};

}  // namespace tarn
