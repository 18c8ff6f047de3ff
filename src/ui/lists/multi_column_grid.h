#pragma once

#include "ui/lists/recycling_list.h"

namespace tarn::ReuseContent {

// A recycling list with as many columns as its view holds.
class MultiColumnGrid : public RecyclingList {
public:
    // Lays the cells out again for the entries in view and refills them.
    void RefrashItemGrid();
    // Both take the new number of entries and the place of the change.
    void InsertItem(int _itemCount, int insertIndex);
    void DeleteItem(int _itemCount, int deleteIndex);
    virtual void ToIndex(int index);

protected:
    virtual bool HasContent() const { return true; }
    // Sets the content's size, and gives the number of cells that it takes.
    virtual int FitContent(const GridGeometry& geometry);
    Vector3 PositionOf(int entry) const override;
    Vector3 ParkingPlace() const override { return GetPitch().At(-1, -1); }

    int instanceCount = 0;

private:
    void CalValue();
};

enum class ScrollType { Vertical };

// A vertical grid that lays itself out when it starts.
class AdaptiveReuseContentItemGrid final : public MultiColumnGrid {
public:
    ScrollType scrollType = ScrollType::Vertical;

    // Entry 0 is never refilled this way.
    void FlushItem(int index);

private:
    void OnStart() override;
};

}  // namespace tarn::ReuseContent
