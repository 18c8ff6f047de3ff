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
    measured_ = Measure();
    Check(measured_);
    cells_.DestroyAll();
}

void AdaptiveReuseGrid::SetItemCount(int count) {
    mItemCount = count;
    RefrashItemGrid();
}

void AdaptiveReuseGrid::RefrashItemGrid() {
    if (LayOut()) Show(cells_.From(0));
}

void AdaptiveReuseGrid::InsertItem(int index) {
    const int oldCount = mItemCount;
    mItemCount = TruncateToInt(oldCount + 1.0);
    if (LayOut()) Show(cells_.From(index < 0 || index > oldCount ? oldCount : index));
}

void AdaptiveReuseGrid::DeleteItem(int index) {
    if (mItemCount <= 0) return;
    --mItemCount;

    // At the end of the list the window moves back, and the entry that comes in needs filling too.
    const int oldFirst = window_.first;
    if (!LayOut()) return;
    std::vector<Cell> changed = cells_.All();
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
    const Vector3 goal = geometry.ScrollGoal(index, mItemCount, View().Size());
    if (is_force || !Owner().IsActive()) return GetTransform().SetLocalPosition(goal);

    c_toIndex.Stop();
    c_toIndex = StartTask(GlideTo(goal));
}

void AdaptiveReuseGrid::FlushItem(int index) {
    if (const Cell* cell = cells_.Find(index)) CallAction(cell->item);
}

void AdaptiveReuseGrid::CallShow_OnItemShow() {
    const std::vector<Cell> shown = cells_.From(0);
    if (!shown.empty()) CallAction(shown.front().item);
}

void AdaptiveReuseGrid::OnFrame() {
    const Vector2 position = GetTransform().LocalPosition();
    if (SquaredDistance(position, lastPosition) < 0.1f) return;
    lastPosition = position;
    FollowScroll();
}

void AdaptiveReuseGrid::CallAction(std::shared_ptr<Item> item) {
    if (DebugLog) Log::Info(" OnItemShow index = {0}", item->Index());
    OnItemShow(std::move(item));
}

GridGeometry AdaptiveReuseGrid::Measure() const {
    return GridGeometry::Fit(scrollType == ScrollType::Vertical, GetPitch(), View().Size());
}

GridGeometry AdaptiveReuseGrid::Geometry() const {
    GridGeometry geometry = measured_;
    geometry.pitch = GetPitch();
    return geometry;
}

bool AdaptiveReuseGrid::LayOut() {
    const GridGeometry geometry = Geometry();
    if (!Check(geometry)) return false;

    mRTF().SetSizeDelta(geometry.ContentSize(mItemCount));
    while (cells_.Count() < geometry.CellsFor(mItemCount)) AddCell();
    CalStartEndIndex();
    RefrashGrid();
    return true;
}

void AdaptiveReuseGrid::FollowScroll() {
    if (Geometry().IsValid() && CalStartEndIndex()) Show(RefrashGrid());
}

bool AdaptiveReuseGrid::CalStartEndIndex() {
    const EntryWindow window = Geometry().WindowAt(lastPosition, mItemCount);
    if (window == window_) return false;
    window_ = window;
    if (DebugLog) Log::Info("起止下标:{} - {}", window.first, window.end);
    return true;
}

std::vector<Cell> AdaptiveReuseGrid::RefrashGrid() {
    const GridGeometry geometry = Geometry();
    for (const Cell& cell : cells_.All()) {
        if (cell.Index() == Item::kFree) continue;
        const int entry = geometry.EntryAt(cell.transform->LocalPosition());
        if (window_.Contains(entry)) continue;
        if (DebugLog) Log::Info("下标{} 越界 item.index:{}", entry, cell.Index());
        cell.Assign(Item::kFree, geometry.pitch.At(-1, -1));
    }

    std::vector<Cell> assigned;
    for (int entry = window_.first; entry < window_.end; ++entry) {
        if (cells_.Find(entry)) continue;
        const Cell* free = cells_.Find(Item::kFree);
        assigned.push_back(free ? *free : AddCell());
        assigned.back().Assign(entry, geometry.PositionOf(entry));
    }
    return assigned;
}

Cell AdaptiveReuseGrid::AddCell() {
    const Cell cell = CreatNewItem();
    cell.transform->Owner().SetName(std::to_string(cells_.Count() - 1));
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
