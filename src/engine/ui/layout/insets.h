#pragma once

#include "engine/base/math.h"
#include "engine/ui/text/text_settings.h"

namespace tarn {

struct Insets {
    int left = 0, right = 0, top = 0, bottom = 0;

    // Layout runs from the top left.
    Vector2 Leading() const { return {left, top}; }
    Vector2 Total() const { return Leading() + Vector2(right, bottom); }
};

// Where an alignment lies in its rectangle: 0, 0.5 or 1 from the left and from the top.
inline Vector2 ShareFromTopLeft(TextAlignment alignment) {
    const int place = Clamp(static_cast<int>(alignment), 0, 8);
    return Vector2(place % 3, place / 3) * 0.5f;
}

}  // namespace tarn
