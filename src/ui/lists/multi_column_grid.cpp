/*
 * Lays out a vertical grid and keeps its cells in step with itemCount. Laying out, inserting and
 * deleting each start with CalValue, which fits the columns to the view, sizes the content and
 * makes missing cells. The later steps rely on the rowMaxCount and itemRendererCount that it
 * leaves behind.
 */
#include "ui/lists/multi_column_grid.h"

namespace tarn::ReuseContent {

void MultiColumnGrid::RefrashItemGrid() {
    CalValue();
    if (itemRendererCount <= 0) return;
    // The cells go to the entries in view, a whole set of them on the last page too.
    const int first = std::min(CurrentWindow().first, itemCount - itemRendererCount);
    const std::vector<Cell> cells(items.All().begin(), items.All().begin() + itemRendererCount);
    for (int i = 0; i < itemRendererCount; ++i) cells[i].Assign(first + i, PositionOf(first + i));
    Show(cells);
}

void MultiColumnGrid::InsertItem(int _itemCount, int insertIndex) {
    itemCount = _itemCount;
    CalValue();
    if (!IsLaidOut()) return;
    const Window window = CurrentWindow();
    Fill({std::max(window.first, insertIndex), window.end});
    // Entries behind the insertion now have other data, so cells that kept their index are
    // refilled too, not just those filled above.
    Show(items.From(std::max(insertIndex, 0)));
}

void MultiColumnGrid::DeleteItem(int _itemCount, int deleteIndex) {
    itemCount = _itemCount;
    CalValue();
    // With 9 entries left after a deletion at 4, cells for 9 and up are parked a row above the
    // content, and 4 to 8 are refilled.
    DropFrom(deleteIndex, GetPitch().At(2, -1));
}

void MultiColumnGrid::ToIndex(int index) {
    if (!IsLaidOut()) return;
    const int lastRow = LinesFor(itemCount, rowMaxCount) - CellsWithin(View().Size().y, GetItemSizeY());
    GlideToRow(Clamp(index / rowMaxCount, 0, lastRow));
}

int MultiColumnGrid::FitContent(const GridGeometry& geometry) {
    mRTF().SetSizeDelta({0, geometry.ContentSize(itemCount).y});
    return geometry.CellsFor(itemCount);
}

Vector3 MultiColumnGrid::PositionOf(int entry) const {
    // With 3 columns, entry 7 is in column 1 of row 2, as the integer division drops the rest.
    return GetPitch().At(entry % rowMaxCount, entry / rowMaxCount);
}

void MultiColumnGrid::CalValue() {
    // Zero first, so that a return below leaves RefrashItemGrid nothing to lay out.
    itemRendererCount = 0;
    if (!HasContent() || itemCount <= 0) return;

    const GridGeometry geometry = GridGeometry::Fit(true, GetPitch(), View().Size());
    rowMaxCount = geometry.perLine;
    if (!Check(geometry)) return;

    const int needed = FitContent(geometry);
    for (; instanceCount < needed; ++instanceCount) CreatNewItem();
    itemRendererCount = needed;
}

void AdaptiveReuseContentItemGrid::FlushItem(int index) {
    if (index == 0) return;
    std::vector<Cell> showing = items.All();
    std::erase_if(showing, [index](const Cell& cell) { return cell.Index() != index; });
    Show(showing);
}

void AdaptiveReuseContentItemGrid::OnStart() {
    instanceCount = 0;
    RefrashItemGrid();
}

}  // namespace tarn::ReuseContent
