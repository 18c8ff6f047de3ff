/*
 * Turns block numbers into square area ids, and cells into list text.
 */
#include "tools/editors/point_editor/map_cells.h"

#include <fmt/format.h>

namespace tarn::PointEditor {

int GetAreaIdByBlock(int block) {
    constexpr int kAreaSide = 100;
    if (block < 1 || block > kBlockCount) return 0;
    const int cell = FirstCellOfBlock(block);
    // Block 11 starts at cell 100: row 0, column 1, area 22.
    return AREA_MAP[cell / kMapSide / kAreaSide * (kMapSide / kAreaSide) + cell % kMapSide / kAreaSide];
}

std::string CellListText(const std::vector<int>& cells) {
    return fmt::format("[{}]", fmt::join(cells, ","));
}

}  // namespace tarn::PointEditor
