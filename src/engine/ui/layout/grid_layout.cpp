/*
 * Measures and places children in equal cells. Measuring and placing both take the columns and
 * rows from Shape, so they agree as long as the width and the members stay the same. With free
 * columns Shape reads the group's own width, which must be settled before heights are measured.
 */
#include "engine/ui/layout/grid_layout.h"

namespace tarn {

void GridLayout::ListInputs(Inputs& inputs) const {
    // Must come first, because the base assigns the list anew.
    LayoutGroup::ListInputs(inputs);
    inputs.insert(inputs.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, double(columns), double(rows),
                                 double(columnsFirst)});
}

SizeWish GridLayout::MeasureChildren(int axis) const {
    const int count = static_cast<int>(Members().size());
    // With a free number of columns the width decides the shape, so it cannot follow from it.
    if (axis == 0 && columns <= 0 && rows <= 0) {
        // Asks for at least one column and prefers a nearly square grid: 10 children give 4
        // columns.
        return {Extent(0, std::min(count, 1)), Extent(0, CeilToInt(std::sqrt(count)))};
    }
    const float extent = Extent(axis, Shape(count)[axis]);
    return {extent, extent};
}

void GridLayout::PlaceChildren(int axis) {
    const std::vector<LayoutRect*> members = Members();
    const int count = static_cast<int>(members.size());
    const glm::ivec2 shape = Shape(count);
    const float start = AlignedStart(axis, Extent(axis, shape[axis]));
    for (int i = 0; i < count; ++i) {
        const auto cell =
            columnsFirst ? Vector2(i / shape.y, i % shape.y) : Vector2(i % shape.x, i / shape.x);
        Place(*members[i], axis, start + (cell * (cellSize + spacing))[axis], cellSize[axis]);
    }
}

glm::ivec2 GridLayout::Shape(int count) const {
    if (count == 0) return {0, 0};
    // Divides rounding up: 7 children at 3 to a line take 6 / 3 + 1 = 3 lines.
    const auto linesOf = [count](int perLine) { return (count - 1) / perLine + 1; };
    if (columns <= 0 && rows > 0) return {linesOf(rows), std::min(rows, count)};

    // The last column needs no spacing after it, so one is added to the room: 320 with cells of
    // 100 and spacing of 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from losing a
    // column.
    const int fitting = FloorToInt((Room(0) + spacing.x + 0.001f) / (cellSize.x + spacing.x));
    const int across = Clamp(columns > 0 ? columns : fitting, 1, count);
    return {across, linesOf(across)};
}

float GridLayout::Extent(int axis, int cells) const {
    return cells == 0 ? 0 : (cellSize + spacing)[axis] * static_cast<float>(cells) - spacing[axis];
}

}  // namespace tarn
