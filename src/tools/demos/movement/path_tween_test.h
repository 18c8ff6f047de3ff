#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace tarn {

// On Space, sends its object from (0, 0, -200) along a curve through the waypoints.
class PathTweenTest final : public Component {
public:
    Ease ease = Ease::Linear;
    float time = 8;
    float lookAt = 0.01f;  // how far ahead it looks, as a share of the path
    std::vector<Vector3> wpsList;

private:
    void OnFrame() override;
};

}  // namespace tarn
