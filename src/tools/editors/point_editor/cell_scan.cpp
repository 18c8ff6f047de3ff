/*
 * Sorts the cells of a square map into areas and resource levels, and writes the result as text
 * tables. The constructor does the whole scan, and AreaTable and ResourceTable only format the
 * lists it filled.
 */
#include "tools/editors/point_editor/cell_scan.h"

#include <fmt/format.h>

#include "tools/editors/point_editor/map_cells.h"
#include "world/map/ring_areas.h"

namespace tarn::PointEditor {
namespace {

using RingAreas::Sector;

constexpr int kLevels = 3;

// The outer arc bounds every area. The centre has no other edge, the rest are also cut along the
// two axes, and those below kFirstMiddleArea along the diagonals too.
bool IsOnBoundary(int areaId, const Sector& sector, Vector2 offset) {
    if (glm::length(offset) == sector.outerRadius) return true;
    if (areaId == RingAreas::kCenterArea) return false;
    if (offset.x == 0 || offset.y == 0) return true;
    return areaId < RingAreas::kFirstMiddleArea && std::abs(offset.x) == std::abs(offset.y);
}

// Three rings, the richest innermost.
int DiscLevel(const Sector& disc, Vector2 offset) {
    const float distance = glm::length(offset), step = disc.outerRadius / kLevels;
    // With an outer radius of 30 the step is 10: distance 10 gives level 3, 20 gives 2 and 25
    // gives 1.
    return distance <= step ? 3 : distance <= 2 * step ? 2 : 1;
}

// A quarter is 5 bands by 5 slices, and gets richer from each side towards its middle.
int QuarterLevel(const Sector& quarter, Vector2 offset) {
    constexpr int kParts = 5;
    const Vector2 start = RingAreas::PointAt(quarter.firstBearing, 1);
    const int slice = TruncateToInt(AngleBetween({start, 0}, {offset, 0}) / (90.0f / kParts));
    const int band =
        TruncateToInt((glm::length(offset) - quarter.innerRadius) / (quarter.innerRadius / kParts));
    // The nearest side decides. At 40 degrees the slice is 2; at distance 130 with an inner radius
    // of 100 the band is 1. The smallest of 3, 3, 2 and 4 is level 2. Slice 2 with band 2 gives
    // the highest level, 3.
    return std::min({slice + 1, kParts - slice, band + 1, kParts - band});
}

}  // namespace

CellScan::CellScan(int radius) {
    for (int areaId = RingAreas::kFirstMiddleArea; areaId <= RingAreas::kCount; ++areaId) {
        // Creates each list up front, so that ResourceTable has a row for every area and level,
        // even one without cells.
        for (int level = 1; level <= kLevels; ++level) allAreaResPoints[areaId][level] = {};
    }

    for (int x = 0; x < 2 * radius; ++x) {
        for (int y = 0; y < 2 * radius; ++y) {
            const Vector2 offset = Vector2(x, y) - RingAreas::kMapCenter;
            // The southern half is that of the scanned square, which at the full radius is the map's.
            const Vector2 direction(offset.x, y < radius ? -std::abs(offset.y) : std::abs(offset.y));
            const int areaId = RingAreas::AreaAt(RingAreas::kMapCenter + direction, radius);
            // The mirrored direction serves only to choose the area; boundary and level are
            // measured from the true offset. Cells with the id 0 are left out.
            if (areaId == 0) continue;
            const Sector sector = RingAreas::SectorOf(areaId, radius);
            if (IsOnBoundary(areaId, sector, offset)) continue;

            areaCells_[areaId].push_back(Vector2ToInt(x, y));
            if (areaId < RingAreas::kFirstMiddleArea) continue;
            const int level =
                areaId == RingAreas::kCenterArea ? DiscLevel(sector, offset) : QuarterLevel(sector, offset);
            // Band 5 or slice 5 gives level 0. Such a cell stays in its area's list but gets no
            // resource level.
            if (level >= 1) allAreaResPoints[areaId][level].push_back(Vector2ToInt(x, y));
        }
    }
}

std::string CellScan::AreaTable() const {
    std::string text;
    // An area enters this map with its first cell, so one without cells has no line here.
    for (const auto& [areaId, cells] : areaCells_)
        text += fmt::format("{}={}\n", areaId, CellListText(cells));
    return text;
}

std::string CellScan::ResourceTable() const {
    std::string text;
    for (const auto& [areaId, levels] : allAreaResPoints) {
        for (const auto& [level, cells] : levels)
            text += fmt::format("{}\t{}\t{}\n", areaId, level, CellListText(cells));
    }
    return text;
}

}  // namespace tarn::PointEditor
