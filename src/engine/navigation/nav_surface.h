#pragma once

#include "engine/scene/component.h"

namespace tarn {

// Whom a navigation mesh is made for, and how finely.
struct NavSettings {
    float agentRadius = 0.4f, agentHeight = 2;
    float maxClimb = 0.3f;
    float maxSlope = 45;  // degrees
    float cellSize = 0.15f;
};

// The ground that agents walk on: the meshes drawn on and below its object, as they stand in the first frame
// after it is enabled. There is one at a time; the last to be enabled counts.
class NavSurface final : public Component, public NavSettings {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarn
