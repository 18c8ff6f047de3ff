#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/math.h"

// The map as the game's tables see it: 500 by 500 cells, each known by its code, in blocks of 10 by 10 and in
// square areas of 100 by 100. y is north.
namespace tarn::PointEditor {

inline constexpr int kMapSide = 500;
inline constexpr int kBlockSide = 10;
inline constexpr int kBlocksPerSide = kMapSide / kBlockSide;
inline constexpr int kBlockCount = kBlocksPerSide * kBlocksPerSide;
inline constexpr float kMarkHeight = 10;

// The square areas' ids, the southern row first.
// clang-format off
inline constexpr std::array AREA_MAP = {21, 22, 23, 24, 25,
                                        16, 17, 18, 19, 20,
                                        11, 12, 13, 14, 15,
                                         6,  7,  8,  9, 10,
                                         1,  2,  3,  4,  5};
// clang-format on

constexpr bool IsOnMap(int x, int y) {
    return x >= 0 && x < kMapSide && y >= 0 && y < kMapSide;
}

constexpr int Vector2ToInt(int x, int y) {
    return x + y * kMapSide;
}
inline int Vector2ToInt(Vector2 point) {
    return TruncateToInt(point.x + point.y * kMapSide);
}
inline Vector2 IntToVector2(int cell) {
    return {cell % kMapSide, cell / kMapSide};
}
// Where the cell's mark floats in the scene.
inline Vector3 IntToVector3(int cell) {
    const Vector2 point = IntToVector2(cell);
    return {point.x, kMarkHeight, point.y};
}

// The code of a block's south-western cell. Blocks are numbered from 1, row by row from the south.
constexpr int FirstCellOfBlock(int block) {
    return kBlockSide * Vector2ToInt((block - 1) % kBlocksPerSide, (block - 1) / kBlocksPerSide);
}

// A block's square area; 0 when there is no such block.
int GetAreaIdByBlock(int block);

// "[1,2,3]"
std::string CellListText(const std::vector<int>& cells);

}  // namespace tarn::PointEditor
