#pragma once

#include "engine/scene/component.h"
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

}  // namespace tarn
