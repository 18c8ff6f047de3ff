#include "engine/tween/ease.h"

#include <array>

#include "engine/base/error.h"
#include "engine/base/math.h"

namespace tarn {
namespace {

// Parabolas of growing height, one after another; the last ends at its peak.
float Bounce(float t) {
    const float x = (1 - t) * 11;
    const auto arc = [x](float middle, float halfWidth) {
        return (halfWidth * halfWidth - (x - middle) * (x - middle)) / 16;
    };
    return x < 4 ? arc(0, 4) : x < 8 ? arc(6, 2) : x < 10 ? arc(9, 1) : arc(10.5f, 0.5f);
}

// The In form of each family; the other two are its mirror images.
constexpr std::array<float (*)(float), 6> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * (t + 1.7f * (t - 1)); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    &Bounce,
};

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    if (ease == Ease::Linear || t == 0 || t == 1) return t;

    const auto place = static_cast<unsigned>(ease) - 1;
    const auto in = At(kFamilies, place / 3, "Ease family");
    switch (place % 3) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace tarn
