#pragma once

#include "engine/scene/scene_object.h"

namespace tarn {

class Camera;

// Pins a UI element over an object of the world, on a canvas of any height, whether the camera draws to
// the screen or into a texture. It follows in the late-frame call, once the frame calls, the script's among
// them, and the tasks have moved the object, so that the element is drawn where the object is.
class UIFollow3D final : public Component {
public:
    // The height of what the camera draws into (its target texture, or the screen) over the canvas's height.
    static float GetQuality(const Camera& camera, float canvasHeight);

    Ref<SceneObject> obj;
    Ref<LayoutRect> ui;
    bool enable = false;
    Ref<Camera> mainCamera, uiCamera;

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<LayoutRect> parentTrans, canvas;
};

}  // namespace tarn
