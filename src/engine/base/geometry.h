/*
 * Plain value types for rectangles, axis-aligned boxes and rays, whose queries are worked out from
 * the stored fields on each call.
 */
#pragma once

#include "engine/base/math.h"

namespace tarn {

// x and y are the bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    // The right and top edges are outside, so a point on the border of two adjoining rectangles
    // lies in just one of them.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
    Vector3 min, max;

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    // Only ever grows the box, so min and max must hold a real point before the first call.
    void Enclose(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;  // of length 1

    Vector3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace tarn
