/*
 * Turns progress into a share of the track by interpolating between thresholds, then scales that
 * share by the slider's maximum.
 */
#include "ui/controls/values/isometry_slider.h"

#include "engine/ui/controls/slider.h"

namespace tarn {

void IsometrySlider::SetValue(float progress) {
    if (!slider || values.empty()) return;
    const float max = slider->MaxValue();
    slider->SetValue(progress > max ? progress : max * ShareOf(progress, max));
}

float IsometrySlider::ShareOf(float progress, float max) const {
    const auto next =
        std::ranges::find_if(values, [progress](float threshold) { return threshold >= progress; });
    // A first threshold of 0 would mean a division by zero.
    if (next == values.begin()) return *next == 0 ? 0 : iMinValue * progress / *next;

    // With values 10, 50 and 100, iMinValue 0.1 and space 0.2, a progress of 30 gives 0.1 + 0.2 *
    // 0.5 = 0.2.
    const float base = iMinValue + space * static_cast<float>(next - values.begin() - 1);
    if (next == values.end()) return base + (1 - base) * InverseLerp(values.back(), max, progress);
    return base + space * InverseLerp(next[-1], *next, progress);
}

}  // namespace tarn
