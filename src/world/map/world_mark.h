#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tarn {

// A marker in the map view that stands over an object of the world.
class WorldMark final : public Component {
public:
    // The world camera is taken to draw one pixel per unit of `view`, which spans the screen's width.
    void Init(Ref<SceneObject> over, Ref<LayoutRect> view, Ref<Camera> ofWorld, Ref<Camera> ofUi,
              Vector3 shift);
    void SetPos();

    Ref<SceneObject> target;
    Ref<LayoutRect> rect;
    Ref<Camera> worldCamera, uiCamera;
    Vector3 offset{0};
    float scale = 1;
};

}  // namespace tarn
