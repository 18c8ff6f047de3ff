/*
 * Works out where cities stand and which cells they cover, and turns lists of sites into table
 * text and back. GenerateCitySites walks the ring areas from 1 to the centre and gives each its
 * pattern, while AreaPlan::Add turns a bearing and a distance into a cell. Whether generated or
 * parsed, a site is built by SiteAt, so its covered cells follow from type and cell and are not
 * read from text.
 */
#include "tools/editors/point_editor/city_sites.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "tools/editors/point_editor/map_cells.h"
#include "world/map/ring_areas.h"

namespace tarn::PointEditor {
namespace {

constexpr int kCapital = 9;  // the highest type

// Lays out one area's sites by polar coordinates. Bearings count from the area's first edge.
struct AreaPlan {
    std::vector<MapPosInfo>& sites;
    int areaId;

    // A site at each distance, on each bearing in turn.
    void Add(int type, std::initializer_list<float> bearings, std::initializer_list<float> distances) const {
        for (const float bearing : bearings) {
            for (const float distance : distances) {
                // The offset is cut toward zero before the centre is added, which keeps opposite
                // sites symmetrical: -3.5 and 3.5 become -3 and 3, whereas cutting the sum with a
                // whole, positive centre would give -4 and 3.
                const Vector2 offset =
                    RingAreas::PointAt(RingAreas::SectorOf(areaId).firstBearing + bearing, distance);
                sites.push_back(
                    SiteAt(areaId, type, Vector2ToInt(RingAreas::kMapCenter + glm::trunc(offset))));
            }
        }
    }
};

// `ring` is the width of one ring.
void PlanOuterArea(const AreaPlan& plan, float ring) {
    const auto sixths = [&](int count) { return 2 * ring + ring / 6 * count; };
    plan.Add(1, {7.5f}, {sixths(1), sixths(3), sixths(5)});
    // The middle place, 2.5 rings out on bearing 22.5, is left to the type 3 site below. With a
    // ring of 60, sixths(1) is 130 and sixths(5) is 170.
    plan.Add(1, {22.5f}, {sixths(1), sixths(5)});
    plan.Add(1, {37.5f}, {sixths(1), sixths(3), sixths(5)});
    plan.Add(2, {15, 30}, {2 * ring + ring / 3, 2 * ring + 2 * ring / 3});
    plan.Add(3, {22.5f}, {2.5f * ring});
}

void PlanMiddleArea(const AreaPlan& plan, float ring) {
    const auto quarters = [&](int count) { return ring + ring / 4 * count; };
    plan.Add(4, {11.25f, 22.5f, 67.5f, 78.75f}, {quarters(3)});
    plan.Add(4, {15, 75}, {quarters(1), quarters(2)});
    plan.Add(5, {30, 60}, {quarters(1)});
    plan.Add(5, {33.75f, 56.25f}, {quarters(3)});
    plan.Add(6, {45}, {quarters(2)});
}

void PlanDisc(const AreaPlan& plan, float ring) {
    const float inner = ring / 6 * 3, outer = ring / 6 * 5;
    plan.Add(7, {0, 90, 180, 270}, {outer});
    // On the outer circle, hours 0, 3, 6 and 9 belong to type 7, so type 8 takes the other eight
    // there and all twelve on the inner one.
    for (int hour = 0; hour < 12; ++hour) {
        plan.Add(8, {30.0f * hour}, {inner});
        if (hour % 3 != 0) plan.Add(8, {30.0f * hour}, {outer});
    }
    plan.Add(kCapital, {0}, {0});
}

}  // namespace

MapPosInfo SiteAt(int areaId, int type, int cell) {
    const bool isLarge = type == 3 || type == 6 || type == 7 || type == 8;
    // Type 3 on cell 1000 covers 1000, 1500, 1001 and 1501, since one step north adds 500.
    const int first = type == kCapital ? -2 : 0, last = type == kCapital ? 2 : isLarge ? 1 : 0;

    MapPosInfo site{areaId, type, cell, {}};
    for (int x = first; x <= last; ++x) {
        // Summed wide, since a table that is read back may hold any number.
        for (int y = first; y <= last; ++y)
            site.cityPosList.push_back(static_cast<int>(std::int64_t{cell} + Vector2ToInt(x, y)));
    }
    return site;
}

// Brackets round the cell are dropped, so 1000 and [1000] read alike. Further fields are ignored,
// and area and type are not range-checked until CityTable.
std::optional<MapPosInfo> ParseSite(std::span<const std::string> fields) {
    if (fields.size() < 3) return std::nullopt;
    const std::optional<int> areaId = ParseInt(fields[0]), type = ParseInt(fields[1]),
                             cell = ParseInt(ReplaceAll(ReplaceAll(fields[2], "[", ""), "]", ""));
    if (!areaId || !type || !cell) return std::nullopt;
    return SiteAt(*areaId, *type, *cell);
}

std::vector<MapPosInfo> GenerateCitySites(int radius) {
    const float ring = radius / 3.0f;
    std::vector<MapPosInfo> sites;
    int areaId = 1;
    // areaId runs on through both loops and arrives at the centre area for PlanDisc.
    for (; areaId < RingAreas::kFirstMiddleArea; ++areaId) PlanOuterArea({sites, areaId}, ring);
    for (; areaId < RingAreas::kCenterArea; ++areaId) PlanMiddleArea({sites, areaId}, ring);
    PlanDisc({sites, areaId}, ring);
    return sites;
}

// Sorts its own copy; the stable sort is what keeps the given order among sites of equal area and
// type.
std::string CityTable(std::vector<MapPosInfo> sites) {
    std::ranges::stable_sort(sites, {},
                             [](const MapPosInfo& site) { return std::pair(site.areaId, site.type); });
    std::string text;
    for (const auto& [areaId, type, cell, covered] : sites) {
        if (areaId < 1 || areaId > RingAreas::kCount || type < 1 || type > kCapital) continue;
        text += fmt::format("{}\t{}\t{}\t{}\n", areaId, type, cell, CellListText(covered));
    }
    return text;
}

std::vector<MapPosInfo> ParseCityTable(std::string_view text) {
    std::vector<MapPosInfo> sites;
    for (const std::string& line : SplitLines(text)) {
        if (auto site = ParseSite(Split(line, "\t"))) sites.push_back(std::move(*site));
    }
    return sites;
}

}  // namespace tarn::PointEditor
