#include "ui/lists/adaptive_reuse_grid.h"

#include "core/log/logger.h"
#include "engine/base/log.h"
#include "engine/ui/widgets/scroll_view.h"
#include "ui/lists/glide.h"

namespace tarn::ReuseContent {
namespace {

template <class Vector>
float SquaredDistance(Vector a, Vector b) {
    return glm::dot(a - b, a - b);
}

}  // namespace

void AdaptiveReuseGrid::Init() {
    if (DebugLog) Logger::Log("AdaptiveReuseGrid.Init()");
    auto& scrollView = View().Require<ScrollView>();
    scrollView.horizontal = scrollType == ScrollType::Horizontal;
    scrollView.vertical = scrollType == ScrollType::Vertical;

    mItemCount = 0;
    ColContentRowLine();
    items.DestroyAll();
}

void AdaptiveReuseGrid::SetItemCount(int count) {
    mItemCount = count;
    RefrashItemGrid();
}

void AdaptiveReuseGrid::RefrashItemGrid() {
    if (LayOut()) Show(items.From(0));
}

void AdaptiveReuseGrid::InsertItem(int index) {
    const int oldCount = mItemCount;
    mItemCount = TruncateToInt(oldCount + 1.0);
    if (LayOut()) Show(items.From(index < 0 || index > oldCount ? oldCount : index));
}

void AdaptiveReuseGrid::DeleteItem(int index) {
    if (mItemCount <= 0) return;
    --mItemCount;

    // At the end of the list the window moves back, and the entry that comes in needs filling too.
    const int oldFirst = startIndex;
    if (!LayOut()) return;
    std::vector<Cell> changed = items.All();
    std::erase_if(changed, [&](const Cell& cell) {
        return cell.Index() < index && (cell.Index() < 0 || cell.Index() >= oldFirst);
    });
    Show(changed);
}

void AdaptiveReuseGrid::DeleteALL() {
    mItemCount = 0;
    LayOut();
    std::exchange(c_toIndex, {}).Stop();
}

void AdaptiveReuseGrid::ToIndex(int index, bool is_force) {
    const GridGeometry geometry = Measure();
    if (!Check(geometry)) return;
    // Whole rows count for the last page, and the view may hold a part of one more: the goal stops where the
    // list's end meets the view's edge, which the scroll view would otherwise spring back to after the glide.
    const Vector3 goal =
        geometry.HeldAtEnd(geometry.ScrollGoal(index, mItemCount, View().Size()), mItemCount, View().Size());
    // A jump ends any glide, which would otherwise carry the content back off.
    std::exchange(c_toIndex, {}).Stop();
    if (is_force || !Owner().IsActive()) return GetTransform().SetLocalPosition(goal);
    c_toIndex = StartTask(GlideTo(goal));
}

void AdaptiveReuseGrid::FlushItem(int index) {
    if (const Cell* cell = items.Find(index)) CallAction(cell->item);
}

void AdaptiveReuseGrid::CallShow_OnItemShow() {
    const std::vector<Cell> shown = items.From(0);
    if (!shown.empty()) CallAction(shown.front().item);
}

void AdaptiveReuseGrid::OnEnable() {
    CellList::OnEnable();
    FollowScroll();
}

void AdaptiveReuseGrid::FollowContent() {
    const Vector2 position = GetTransform().LocalPosition();
    if (SquaredDistance(position, lastPosition) < 0.1f) return;
    lastPosition = position;
    FollowScroll();
}

void AdaptiveReuseGrid::CallAction(std::shared_ptr<Item> item) {
    if (DebugLog) Log::Info(" OnItemShow index = {0}", item->Index());
    OnItemShow(std::move(item));
}

void AdaptiveReuseGrid::ColContentRowLine() {
    const GridGeometry geometry = Measure();
    Check(geometry);
    rowMaxCount = IsVertical() ? geometry.linesAlive : geometry.perLine;
    lineMaxCount = IsVertical() ? geometry.perLine : geometry.linesAlive;
}

GridGeometry AdaptiveReuseGrid::Geometry() const {
    if (IsVertical()) return {true, GetPitch(), lineMaxCount, rowMaxCount};
    return {false, GetPitch(), rowMaxCount, lineMaxCount};
}

bool AdaptiveReuseGrid::LayOut() {
    if (!Check(Geometry())) return false;
    CalContentChildView();
    CalStartEndIndex();
    RefrashGrid();
    return true;
}

void AdaptiveReuseGrid::CalContentChildView() {
    const GridGeometry geometry = Geometry();
    mRTF().SetSizeDelta(geometry.ContentSize(mItemCount));
    const int itemRendererCount = geometry.CellsFor(mItemCount);
    while (items.Count() < itemRendererCount) AddCell();
}

void AdaptiveReuseGrid::FollowScroll() {
    if (Geometry().IsValid() && CalStartEndIndex()) Show(RefrashGrid());
}

bool AdaptiveReuseGrid::CalStartEndIndex() {
    // A view that has gone since Init leaves the rule of the half row alone.
    const Vector2 viewSize = scrollViewRectTransform ? View().Size() : Vector2(0);
    const EntryWindow window = Geometry().WindowAt(lastPosition, mItemCount, viewSize);
    if (window == EntryWindow{startIndex, endIndex}) return false;
    startIndex = window.first;
    endIndex = window.end;
    if (DebugLog) Log::Info("起止下标:{} - {}", window.first, window.end);
    return true;
}

std::vector<Cell> AdaptiveReuseGrid::RefrashGrid() {
    const GridGeometry geometry = Geometry();
    for (const Cell& cell : items.All()) {
        if (cell.Index() == Item::kFree) continue;
        const int entry = geometry.EntryAt(cell.transform->LocalPosition());
        if (entry >= startIndex && entry < endIndex) continue;
        if (DebugLog) Log::Info("下标{} 越界 item.index:{}", entry, cell.Index());
        cell.Assign(Item::kFree, geometry.pitch.At(-1, -1));
    }

    std::vector<Cell> assigned;
    for (int entry = startIndex; entry < endIndex; ++entry) {
        if (items.Find(entry)) continue;
        const Cell* free = items.Find(Item::kFree);
        assigned.push_back(free ? *free : AddCell());
        assigned.back().Assign(entry, geometry.PositionOf(entry));
    }
    return assigned;
}

Cell AdaptiveReuseGrid::AddCell() {
    const Cell cell = CreatNewItem();
    cell.transform->Owner().SetName(std::to_string(items.Count() - 1));
    return cell;
}

// Each step is set at the end of the frame, so it wins over a drag and over the scroll view's own movement.
Task AdaptiveReuseGrid::GlideTo(Vector3 goal) {
    while (SquaredDistance(GetTransform().LocalPosition(), goal) > 2) {
        const Vector3 next = GlideStep(GetTransform().LocalPosition(), goal);
        co_await EndOfFrame();
        GetTransform().SetLocalPosition(next);
    }
    GetTransform().SetLocalPosition(goal);
}

}  // namespace tarn::ReuseContent
