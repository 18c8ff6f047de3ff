#pragma once

#include <map>
#include <string>
#include <vector>

namespace tarn::PointEditor {

// Every cell sorted into its ring area and, in the five inner areas, into one of three resource levels.
// Unlike RingAreas::AreaAt, it gives a cell that lies exactly on a boundary to no area.
class CellScan {
public:
    explicit CellScan(int radius);

    // "area=[cells]" for each area that has any.
    std::string AreaTable() const;
    // "area, level, [cells]" for each of the 5 areas and 3 levels.
    std::string ResourceTable() const;

private:
    std::map<int, std::vector<int>> areaCells_;
    std::map<int, std::map<int, std::vector<int>>> allAreaResPoints;  // by area, then level
};

}  // namespace tarn::PointEditor
