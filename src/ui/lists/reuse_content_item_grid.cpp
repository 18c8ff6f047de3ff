/*
 * Lays the grid out as a single row while its scroll view is horizontal, and otherwise leaves the
 * work to MultiColumnGrid. Sizing, window and cell positions each ask IsRow anew, so they have to
 * agree on the direction.
 */
#include "ui/lists/reuse_content_item_grid.h"

#include "engine/ui/widgets/scroll_view.h"

namespace tarn::ReuseContent {

void ReuseContentItemGrid::Init() {
    // Set before RefrashItemGrid, whose CalValue stops early while HasContent is false.
    initialised_ = true;
    scrollRect = GetComponentAbove<ScrollView>();
    instanceCount = 0;
    RefrashItemGrid();
}

void ReuseContentItemGrid::ToIndex(int index) {
    if (!IsRow()) return MultiColumnGrid::ToIndex(index);
    if (Row().IsValid()) StartTask(GlideTo(Row().ScrollGoal(index, itemCount, View().Size()), 0));
}

void ReuseContentItemGrid::OnStart() {
    if (!initialised_) Init();
}

bool ReuseContentItemGrid::IsRow() const {
    return scrollRect && scrollRect->horizontal;
}

int ReuseContentItemGrid::FitContent(const GridGeometry& geometry) {
    if (!IsRow()) return MultiColumnGrid::FitContent(geometry);
    mRTF().SetSizeDelta({geometry.pitch.At(itemCount, 0).x, 0});
    return std::min(CellsCovering(View().Size().x, geometry.pitch.x), itemCount);
}

RecyclingList::Window ReuseContentItemGrid::CurrentWindow() const {
    if (!IsRow()) return MultiColumnGrid::CurrentWindow();
    // A row's window does not depend on the view's size.
    const EntryWindow window = Row().WindowAt(GetTransform().LocalPosition(), itemCount, Vector2(0));
    // lastKept is inclusive while end is not: a window from 3 to 8 keeps entries 3 to 7.
    return {window, window.end - 1};
}

bool ReuseContentItemGrid::HasScrolled() const {
    // A row moves along x, so both axes count here, not only y.
    return Vector2(GetTransform().LocalPosition()) != Vector2(lastRTF_x, lastRTF_y);
}

Vector3 ReuseContentItemGrid::PositionOf(int entry) const {
    return IsRow() ? GetPitch().At(entry, 0) : MultiColumnGrid::PositionOf(entry);
}

}  // namespace tarn::ReuseContent
