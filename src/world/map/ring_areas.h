#pragma once

#include <vector>

#include "engine/base/math.h"

// The map's thirteen areas: a disc (13), a middle ring of four (9 to 12) and an outer ring of eight (1 to 8),
// each ring numbered clockwise from north. Points are (x, z); a bearing is in degrees clockwise from +z.
namespace tarn::RingAreas {

inline constexpr int kCount = 13;
inline constexpr int kFirstMiddleArea = 9;
inline constexpr int kCenterArea = 13;
inline constexpr float kMapRadius = 250;
inline constexpr Vector2 kMapCenter{250, 250};

// 0 outside the map. A point on a boundary belongs to the inner ring, and to the area that begins there.
int AreaAt(Vector2 point, float radius = kMapRadius);

struct Sector {
    float innerRadius, outerRadius;
    int firstBearing, lastBearing;
};

// An id outside 1 to 13 throws.
Sector SectorOf(int areaId, float radius = kMapRadius);

// Relative to the centre.
Vector2 PointAt(float bearing, float distance);

// An area's boundary, drawn `inset` inside it, relative to the centre. The disc has one line; the others
// have the inner arc, the outer arc, and the edges at the first and the last bearing. A full circle would
// have `segments` pieces, which must be a positive multiple of 8.
std::vector<std::vector<Vector2>> Outline(int areaId, float radius, float inset, int segments);

}  // namespace tarn::RingAreas
