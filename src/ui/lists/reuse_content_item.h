#pragma once

#include "ui/lists/recycling_list.h"

namespace tarn::ReuseContent {

// A recycling list of one column. It makes its cells when it starts, for the entries that it has then.
class ReuseContentItem final : public RecyclingList {
public:
    // Both take the new number of entries and the place of the change.
    void InsertItem(int _itemCount, int insertIndex);
    void DeleteItem(int _itemCount, int deleteIndex);
    void ToIndex(int index);

private:
    void OnStart() override;
    Vector3 PositionOf(int entry) const override { return GetPitch().At(0, entry) + Vector3(80, 0, 0); }
    Vector3 ParkingPlace() const override { return GetPitch().At(2, -1); }

    int RowsInView() const { return CellsWithin(View().SizeDelta().y, GetItemSizeY()); }
    // False when there can be no layout.
    bool FitContent();
};

}  // namespace tarn::ReuseContent
