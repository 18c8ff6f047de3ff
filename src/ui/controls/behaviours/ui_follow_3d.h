#pragma once

#include "engine/scene/scene_object.h"

namespace tarn {

class Camera;

// Pins a UI element over an object of the world, on a canvas that is 1080 units high.
class UIFollow3D final : public Component {
public:
    // The height of the camera's target texture over 1080, or 1 without one.
    static float GetQuality(const Camera& camera);

    Ref<SceneObject> obj;
    Ref<LayoutRect> ui;
    bool enable = false;
    Ref<Camera> mainCamera, uiCamera;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<LayoutRect> parentTrans, canvas;
};

}  // namespace tarn
