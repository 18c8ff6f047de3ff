#pragma once

#include "ui/lists/cell_list.h"

namespace tarn::ReuseContent {

// The scheme of the lists whose owner keeps `itemCount`: a fixed set of cells follows the scroll, and a cell
// that leaves the window is given to an entry that enters it.
class RecyclingList : public CellList {
public:
    int itemCount = 0;

    // Refills every cell that shows an entry.
    void FlushShow() { Show(items.From(0)); }

protected:
    // A cell is freed once its entry lies before `first` or past `lastKept`.
    struct Window : EntryWindow {
        int lastKept = 0;
    };

    // These three are asked only while there are columns and the pitch is valid.
    virtual Window CurrentWindow() const;
    virtual Vector3 PositionOf(int entry) const = 0;
    virtual Vector3 ParkingPlace() const = 0;
    virtual bool HasScrolled() const { return GetTransform().LocalPosition().y != lastRTF_y; }

    bool IsLaidOut() const { return rowMaxCount > 0 && GetPitch().IsValid(); }
    // Gives free cells, as far as they go, to the entries that have none.
    std::vector<Cell> Fill(EntryWindow window);
    // Frees the cells from `index` on whose entries are gone, and refills the rest of them.
    void DropFrom(int index, Vector3 parkingPlace);
    // Moves that are under way go on.
    void GlideToRow(int row);
    // Over once it is near the goal along that axis.
    Task GlideTo(Vector3 goal, int axis);

    int rowMaxCount = 0;  // cells per row
    int itemRendererCount = 0;
    float lastRTF_x = 0, lastRTF_y = 0;  // where the content was when the cells last followed it

private:
    void FollowContent() override;
    int EntryAt(Vector3 position) const;
};

}  // namespace tarn::ReuseContent
