#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarn {

class Slider;

// Shows progress on a track where uneven thresholds lie at equal steps.
class IsometrySlider : public Component {
public:
    void SetValue(float progress);

    Ref<Slider> slider;
    float iMinValue = 0;        // the share of the track up to the first threshold
    float space = 0;            // the share between one threshold and the next
    std::vector<float> values;  // ascending

private:
    float ShareOf(float progress, float max) const;
};

// Applies `value` in every frame, for trying out the settings.
class IsometrySliderTest final : public IsometrySlider {
public:
    float value = 0;

private:
    void OnFrame() override { SetValue(value); }
};

}  // namespace tarn
