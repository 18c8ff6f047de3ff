#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tarn {

// A sun: parallel light along its transform's forward direction. The one that shines is RenderSettings::sun,
// or without one the brightest that is enabled.
class Light final : public Component {
public:
    // May be empty.
    static Ref<Light> Sun();

    Color color = Colors::kWhite;
    float intensity = 1;
    float shadowDistance = 0;  // how far from the camera shadows reach; 0 for none

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarn
