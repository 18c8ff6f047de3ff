#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tarn {

class Camera;
class CanvasBatches;

enum class CanvasMode {
    Overlay,  // fills the screen, over what every camera has drawn; its world space is the screen's pixels
    Camera,   // fills its camera's view; an overlay while it has no camera
    World,    // stands where its transform puts it
};

// Draws the graphics below it in hierarchy order. A canvas below another takes mode, camera and scale from
// the topmost; disabled, it hides what is below it.
class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;

    // The nearest canvas at or above the object, and the topmost; empty when there is none.
    static Ref<Canvas> Of(const SceneEntity& entity);
    Canvas& Root();

    // The root's mode as it applies now, and the camera that pointer positions go through (empty on an
    // overlay).
    CanvasMode EffectiveMode();
    Ref<Camera> EventCamera();
    // Screen pixels per unit.
    float ScaleFactor() { return Root().scaleFactor_; }

    // Gives a root canvas the screen's size and place. It happens by itself in every frame.
    void FitToScreen();

    // Whether texture coordinate set 1, 2 or 3 reaches the shaders; otherwise they read zero there.
    bool HasUvChannel(int set) { return Root().uvChannels_ >> set & 1; }
    void EnableUvChannel(int set);

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float cameraDistance = 100;
    // Higher is drawn later. A nested canvas's counts only with `hasOwnOrder`.
    int sortingOrder = 0;
    bool hasOwnOrder = false;
    bool takesInput = true;

private:
    friend class CanvasDrawing;

    void OnWake() override;
    void OnDestroy() override;
    void Place(Vector2 size, Vector3 position, Quaternion rotation, float worldUnits);

    std::unique_ptr<CanvasBatches> batches_;
    float scaleFactor_ = 1;
    int uvChannels_ = 1;
};

}  // namespace tarn
