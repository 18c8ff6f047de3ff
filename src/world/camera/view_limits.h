#pragma once

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace tarn {

// Holds its object's heading, and the pitch and roll that it started with.
class LockRotation final : public Component {
public:
    float angle = 0;

private:
    void OnStart() override { originalEulerAngles = GetTransform().EulerAngles(); }
    void OnFrame() override {
        GetTransform().SetEulerAngles({originalEulerAngles.x, angle, originalEulerAngles.z});
    }

    Vector3 originalEulerAngles{0};
};

// Makes the main camera drop the UI layer beyond 10 units.
class LayerBlankingDistance final : public Component {
private:
    void OnStart() override {
        std::vector<float> distances(32);
        distances[5] = 10;
        Required(Camera::Main(), "The main camera").layerCullDistances = std::move(distances);
    }
};

}  // namespace tarn
