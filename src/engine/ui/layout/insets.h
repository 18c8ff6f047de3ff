#pragma once

#include "engine/base/math.h"

namespace tarn {

struct Insets {
    int left = 0, right = 0, top = 0, bottom = 0;

    // Layout runs from the top left.
    Vector2 Leading() const { return {left, top}; }
    Vector2 Total() const { return Leading() + Vector2(right, bottom); }
};

}  // namespace tarn
