#include "ui/lists/recycling_list.h"

#include "ui/lists/glide.h"

namespace tarn::ReuseContent {

RecyclingList::Window RecyclingList::CurrentWindow() const {
    const float y = GetTransform().LocalPosition().y;
    const double firstInView = double(rowMaxCount) * CellsWithin(y, GetItemSizeY());
    const double first = std::min(std::max(firstInView, 0.0), itemCount - 1.0);

    // The cell at the end is kept, so on the way back the window is one shorter to leave a cell for its
    // start.
    const double size = itemRendererCount - (y < lastRTF_y ? 1 : 0);
    const int end = std::min(itemCount, TruncateToInt(first + size));
    return {{TruncateToInt(first), end}, end};
}

std::vector<Cell> RecyclingList::Fill(EntryWindow window) {
    std::vector<Cell> assigned;
    for (int entry = std::max(window.first, 0); entry < window.end; ++entry) {
        if (items.Find(entry)) continue;
        const Cell* free = items.Find(Item::kFree);
        if (!free) break;
        free->Assign(entry, PositionOf(entry));
        assigned.push_back(*free);
    }
    return assigned;
}

void RecyclingList::DropFrom(int index, Vector3 parkingPlace) {
    for (const Cell& cell : items.From(std::max(index, itemCount))) cell.Assign(Item::kFree, parkingPlace);
    Show(items.From(std::max(index, 0)));
}

void RecyclingList::GlideToRow(int row) {
    StartTask(GlideTo(GetPitch().At(0, -row), 1));
}

void RecyclingList::FollowContent() {
    if (!IsLaidOut() || !HasScrolled()) return;
    const Window window = CurrentWindow();
    lastRTF_x = GetTransform().LocalPosition().x;
    lastRTF_y = GetTransform().LocalPosition().y;

    for (const Cell& cell : items.All()) {
        if (cell.Index() == Item::kFree) continue;
        const int entry = EntryAt(cell.transform->LocalPosition() - PositionOf(0));
        if (entry < window.first || entry > window.lastKept) cell.Assign(Item::kFree, ParkingPlace());
    }
    // The cell kept at the end may have been lost in a long move; a cell is left over for it then.
    Show(Fill({window.first, std::min(window.lastKept + 1, itemCount)}));
}

int RecyclingList::EntryAt(Vector3 position) const {
    const Pitch pitch = GetPitch();
    const double row = std::abs(std::ceil(position.y / static_cast<float>(pitch.y)));
    return TruncateToInt(row * rowMaxCount + CellsWithin(position.x, pitch.x));
}

Task RecyclingList::GlideTo(Vector3 goal, int axis) {
    const auto isFar = [goal, axis](Vector3 position) {
        return std::abs(position[axis] - goal[axis]) > 0.37f;
    };
    // The view's end or another move may hold the content off for good, so it lasts only as long as it would
    // unopposed.
    for (Vector3 unopposed = GetTransform().LocalPosition();
         isFar(GetTransform().LocalPosition()) && isFar(unopposed);) {
        unopposed = GlideStep(unopposed, goal);
        GetTransform().SetLocalPosition(GlideStep(GetTransform().LocalPosition(), goal));
        co_await NextFrame();
    }
    GetTransform().SetLocalPosition(goal);
}

}  // namespace tarn::ReuseContent
