#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace tarn {

class RenderTexture;

// Sky falls back to the background colour while there is no skybox.
enum class CameraClear { Sky, Color, Depth, Nothing };

// Draws what lies along its transform's forward direction, to the screen or to a texture. Screen and viewport
// points begin at the bottom left; their z is the distance in front of the camera, in world units.
class Camera final : public Component {
public:
    // The first enabled camera on an object tagged "MainCamera"; may be empty.
    static Ref<Camera> Main();
    // The enabled cameras, in drawing order.
    static std::vector<Ref<Camera>> All();

    // Of the target texture, or of the screen.
    Vector2 PixelSize() const;
    float Aspect() const;
    // Scale plays no part in it.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 viewport) const;
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    // It starts on the near plane.
    Ray ScreenRay(Vector2 screen) const;

    bool SeesLayer(int layer) const { return (static_cast<unsigned>(cullingMask) >> layer & 1) != 0; }

    bool orthographic = false;
    float orthographicSize = 5;  // half the height of the view
    float fieldOfView = 60;      // vertical
    float nearPlane = 0.3f, farPlane = 1000;
    float order = 0;  // a higher one is drawn later, on top
    CameraClear clear = CameraClear::Sky;
    Color background = Color::FromBytes(11, 31, 51);
    int cullingMask = -1;                   // a bit per layer
    std::vector<float> layerCullDistances;  // by layer; 0 or absent for the far plane
    std::shared_ptr<RenderTexture> targetTexture;

    bool postProcessing = false;
    int rendererIndex = -1;  // into the pipeline's renderers; out of range for its default one

private:
    void OnEnable() override;
    void OnDisable() override;
    Vector2 HalfViewAt(float distance) const;
};

}  // namespace tarn
