#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::PointEditor {

// A city's site. Its type says how large it is: 2 by 2 cells north-east of `cityPos` for 3, 6, 7 and 8, 5 by
// 5 around it for 9, and else that cell alone.
struct MapPosInfo {
    int areaId = 0, type = 0;
    int cityPos = 0;
    std::vector<int> cityPosList;  // every cell that it covers, column by column
};

MapPosInfo SiteAt(int areaId, int type, int cell);
// From fields that begin with area, type and cell; none unless those are three integers.
std::optional<MapPosInfo> ParseSite(std::span<const std::string> fields);

// The standard layout of 181 sites, ordered by area and type.
std::vector<MapPosInfo> GenerateCitySites(int radius);

// "area, type, cell, [cells]" for each site, ordered by area and type and otherwise as given. Sites of an
// unknown area or type are left out.
std::string CityTable(std::vector<MapPosInfo> sites);
// Lines that hold no site are skipped.
std::vector<MapPosInfo> ParseCityTable(std::string_view text);

}  // namespace tarn::PointEditor
