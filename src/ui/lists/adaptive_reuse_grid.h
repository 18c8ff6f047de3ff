#pragma once

#include "ui/lists/cell_list.h"

namespace tarn::ReuseContent {

// Shows any number of entries with just enough cells to cover the view and one spare line. Call Init, set
// OnItemShow, then give it the count. It knows nothing of the entries but their number.
class AdaptiveReuseGrid final : public CellList {
public:
    enum class ScrollType { Vertical, Horizontal };

    bool DebugLog = false;
    ScrollType scrollType = ScrollType::Vertical;

    // Measures the view, empties the list and destroys its cells.
    void Init();

    int ItemCount() const { return mItemCount; }
    void SetItemCount(int count);
    // Lays the cells out again and refills all that show an entry.
    void RefrashItemGrid();
    // These two refill the cells from `index` on. An insertion outside the list appends.
    void InsertItem(int index = -1);
    void DeleteItem(int index);
    void DeleteALL();

    void ToIndex(int index, bool is_force = false);
    void FlushItem(int index);
    // Refills the first cell that shows an entry, and no other.
    void CallShow_OnItemShow();

private:
    void OnEnable() override;
    void FollowContent() override;
    void CallAction(std::shared_ptr<Item> item) override;

    bool IsVertical() const { return scrollType == ScrollType::Vertical; }
    GridGeometry Measure() const { return GridGeometry::Fit(IsVertical(), GetPitch(), View().Size()); }
    void ColContentRowLine();
    // The counts are those of the last Init, but the pitch follows the fields.
    GridGeometry Geometry() const;
    // False when there can be no layout.
    bool LayOut();
    void CalContentChildView();
    void FollowScroll();
    bool CalStartEndIndex();
    // Gives the cells that took on another entry.
    std::vector<Cell> RefrashGrid();
    Cell AddCell();
    Task GlideTo(Vector3 goal);

    int mItemCount = 0;
    int rowMaxCount = 0, lineMaxCount = 0;  // the rows and columns of cells
    int startIndex = 0, endIndex = 0;       // the entries that have cells; the end is past the last
    Vector2 lastPosition{0};
    TaskHandle c_toIndex;
};

}  // namespace tarn::ReuseContent
