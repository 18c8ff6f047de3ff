/*
 * Makes the cells of a recycling list, passes them on to be filled, and keeps the list joined to
 * the LateFollow service while it is enabled. Filling goes through the virtual CallAction, so a
 * derived list can add its own work to it.
 */
#include "ui/lists/cell_list.h"

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "ui/lists/late_follow.h"

namespace tarn::ReuseContent {

// Free cells are included.
std::vector<std::shared_ptr<Item>> CellList::Items() const {
    std::vector<std::shared_ptr<Item>> result;
    for (const Cell& cell : items.All()) result.push_back(cell.item);
    return result;
}

void CellList::OnEnable() {
    Service<LateFollow>().Join(*this);
}

void CellList::OnDisable() {
    Service<LateFollow>().Leave(*this);
}

bool CellList::Check(const GridGeometry& geometry) const {
    if (geometry.IsValid()) return true;
    Log::Error(
        "{}: no layout at a pitch of {} x {}: it needs a pitch of at least 1, and a view that held one "
        "cell when the list was initialised",
        Path(), geometry.pitch.x, geometry.pitch.y);
    return false;
}

Cell CellList::CreatNewItem() {
    const Cell cell = items.Add(Required(itemObject, "itemObject"), GetTransform());
    cell.transform->Owner().SetActive(true);
    // The column of -1 keeps the cell out of view until an entry places it.
    cell.transform->SetLocalPosition(GetPitch().At(-1, 1));
    cell.transform->GetLayoutRect().SetSizeDelta(cellSize);
    return cell;
}

void CellList::Show(const std::vector<Cell>& cells) {
    // The captured pointer is used only while ShowCells finds the list alive.
    ShowCells(*this, cells, [this](std::shared_ptr<Item> item) { CallAction(std::move(item)); });
}

}  // namespace tarn::ReuseContent
