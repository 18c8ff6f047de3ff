#pragma once

#include "engine/scene/component.h"

namespace tarn {

// An upright cylinder that stands on its object's position. While it is enabled and carving, it cuts a hole
// in the navigation mesh, so that paths lead round it. The hole follows it.
class NavObstacle final : public Component {
public:
    float radius = 0.5f, height = 2;
    bool carving = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarn
