/*
 * Finds a gradient's colour at a time by blending the two keys around it.
 */
#include "engine/ui/graphics/gradient.h"

#include "engine/base/math.h"

namespace tarn {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Colors::kWhite;
    // From here previous.time < time <= next.time, so InverseLerp never divides by zero, even with
    // two keys at one time.
    const auto next =
        std::ranges::find_if(keys, [time](const GradientKey& key) { return !(key.time < time); });
    if (next == keys.begin()) return next->color;
    const GradientKey& previous = *std::prev(next);
    if (next == keys.end()) return previous.color;
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace tarn
