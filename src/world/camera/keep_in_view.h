#pragma once

#include "engine/base/geometry.h"
#include "engine/render/camera.h"

namespace tarn {

// The vertical field of view, in degrees, that a perspective camera standing where it stands needs to show
// the whole box at this aspect. The corners behind the camera are left out; 0 when none is in front.
float FieldOfViewShowing(const Camera& camera, const Bounds& box, float aspect);

// Keeps a box of the world in view of the camera on its object whatever the screen's shape: before each
// picture it widens the field of view as far as the box needs, never below the field that the camera started
// with, so that on the shapes where the box shows anyway the picture stays the one the scene was made for. It
// owns the camera's field of view; the camera's place and direction stay the scene's.
class KeepInView final : public Component {
public:
    Bounds box;

private:
    void OnStart() override;
    void OnLateFrame() override;

    float startFieldOfView_ = 60;
};

}  // namespace tarn
