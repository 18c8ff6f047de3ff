#pragma once

#include <vector>

#include "engine/base/color.h"

namespace tarn {

struct GradientKey {
    float time = 0;
    Color color;
};

// Colours blended between keys in order of time. Outside them it holds the nearest key's colour; without
// keys it is white.
struct Gradient {
    std::vector<GradientKey> keys;

    Color Evaluate(float time) const;
};

}  // namespace tarn
