#pragma once

#include "ui/lists/multi_column_grid.h"

namespace tarn {
class ScrollView;
}

namespace tarn::ReuseContent {

// A vertical grid, or a single row while its scroll view scrolls horizontally.
class ReuseContentItemGrid final : public MultiColumnGrid {
public:
    // Runs when it starts, unless it was called before. Every call makes a further set of cells.
    void Init();
    void ToIndex(int index) override;

private:
    void OnStart() override;

    bool IsRow() const;
    GridGeometry Row() const { return {false, GetPitch(), 1, itemRendererCount}; }
    bool HasContent() const override { return initialised_; }
    int FitContent(const GridGeometry& geometry) override;
    Window CurrentWindow() const override;
    Vector3 PositionOf(int entry) const override;
    bool HasScrolled() const override;

    Ref<ScrollView> scrollRect;
    bool initialised_ = false;
};

}  // namespace tarn::ReuseContent
