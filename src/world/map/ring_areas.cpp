#include "world/map/ring_areas.h"

#include "engine/base/error.h"

namespace tarn::RingAreas {
namespace {

constexpr int kMostSegments = 1 << 16;

// The 45-degree slice, clockwise from north, that holds a direction. By comparisons, so that a point on an
// axis or a diagonal falls on the right side exactly.
int OctantOf(Vector2 direction) {
    int quarter = 0;
    for (; quarter < 3 && !(direction.x >= 0 && direction.y > 0); ++quarter)
        direction = {-direction.y, direction.x};
    return 2 * quarter + (direction.x >= direction.y);
}

// Where an arc meets a boundary; `inward` is +90 at an area's first bearing and -90 at its last.
Vector2 ArcEnd(int bearing, float inward, float radius, float inset) {
    // On the axes the end stands a hair outside the arc, on the diagonals exactly on it.
    const float squared = radius * radius + (bearing % 90 == 0 ? 1 : -1) * inset * inset;
    return PointAt(bearing, std::sqrt(std::max(squared, 0.0f))) + PointAt(bearing + inward, inset);
}

std::vector<Vector2> Arc(const Sector& sector, float radius, int segments) {
    std::vector<Vector2> points;
    for (int i = sector.firstBearing * segments / 360; i <= sector.lastBearing * segments / 360; ++i) {
        points.push_back(PointAt(i * 360.0f / segments, radius));
    }
    return points;
}

}  // namespace

int AreaAt(Vector2 point, float radius) {
    const Vector2 offset = point - kMapCenter;
    const float distance = glm::length(offset);
    if (distance <= radius / 3) return kCenterArea;
    if (distance <= radius / 3 * 2) return kFirstMiddleArea + OctantOf(offset) / 2;
    return distance <= radius ? 1 + OctantOf(offset) : 0;
}

Sector SectorOf(int areaId, float radius) {
    if (areaId < 1 || areaId > kCount) throw Error("areaId: {} is not an area (1 to {})", areaId, kCount);
    const float third = radius / 3;
    if (areaId == kCenterArea) return {0, third, 0, 360};
    if (areaId < kFirstMiddleArea) return {2 * third, radius, 45 * (areaId - 1), 45 * areaId};
    const int quarter = areaId - kFirstMiddleArea;
    return {third, 2 * third, 90 * quarter, 90 * (quarter + 1)};
}

Vector2 PointAt(float bearing, float distance) {
    return distance * Vector2(std::sin(glm::radians(bearing)), std::cos(glm::radians(bearing)));
}

std::vector<std::vector<Vector2>> Outline(int areaId, float radius, float inset, int segments) {
    if (segments < 8 || segments % 8 != 0 || segments > kMostSegments) {
        throw Error("pointCount_block: {} is not a multiple of 8 between 8 and {}", segments, kMostSegments);
    }
    const Sector sector = SectorOf(areaId, radius);
    if (areaId == kCenterArea) return {Arc(sector, sector.outerRadius - inset, segments)};

    const auto arc = [&](float arcRadius) {
        std::vector<Vector2> points = Arc(sector, arcRadius, segments);
        points.front() = ArcEnd(sector.firstBearing, 90, arcRadius, inset);
        points.back() = ArcEnd(sector.lastBearing, -90, arcRadius, inset);
        return points;
    };
    const auto inner = arc(sector.innerRadius + inset), outer = arc(sector.outerRadius - inset);
    return {inner, outer, {inner.front(), outer.front()}, {inner.back(), outer.back()}};
}

}  // namespace tarn::RingAreas
