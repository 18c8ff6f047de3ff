#pragma once

#include "engine/ui/layout/layout_group.h"

namespace tarn {

// A group that gives its children equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vector2 cellSize{100}, spacing{0};
    // Fixes the number of columns, or else of rows. With both 0 there are as many columns as fit.
    int columns = 0, rows = 0;
    bool columnsFirst = false;  // fills column by column instead

private:
    void ListInputs(Inputs& inputs) const override;
    SizeWish MeasureChildren(int axis) const override;
    void PlaceChildren(int axis) override;

    // The columns and rows that this many children take up.
    glm::ivec2 Shape(int count) const;
    float Extent(int axis, int cells) const;
};

}  // namespace tarn
