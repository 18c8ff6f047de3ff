#include "ui/lists/reuse_content_item.h"

#include "core/log/logger.h"

namespace tarn::ReuseContent {

void ReuseContentItem::InsertItem(int _itemCount, int insertIndex) {
    itemCount = _itemCount;
    if (FitContent()) Show(items.From(std::max(insertIndex, 0)));
}

void ReuseContentItem::DeleteItem(int _itemCount, int deleteIndex) {
    itemCount = _itemCount;
    if (!FitContent()) return;
    const int rows = RowsInView();
    DropFrom(deleteIndex, GetPitch().At(0, 10000));

    // A deletion on the last page would leave a gap at the bottom of the view.
    const double lastPage = double(_itemCount) - rows;
    if (IsAlive() && deleteIndex > rows && deleteIndex > lastPage && deleteIndex != _itemCount) {
        GetTransform().SetLocalPosition(GetPitch().At(0, -lastPage));
    }
}

void ReuseContentItem::ToIndex(int index) {
    // The limit counts the rows that the view holds whole, and one more.
    const double rows = std::min(RowsInView() + 1.0, double(itemCount));
    GlideToRow(Clamp(index, 0, TruncateToInt(itemCount - rows + 1)));
}

void ReuseContentItem::OnStart() {
    if (!FitContent()) return;
    for (int i = 0; i < itemRendererCount; ++i) {
        const Cell cell = items.Add(Required(itemObject, "itemObject"), GetTransform(), i);
        cell.transform->Owner().SetActive(true);
        cell.transform->SetLocalPosition(PositionOf(i));
    }
    FlushShow();
    Logger::Log(fmt::format("itemRendererCount={}", itemRendererCount));
}

bool ReuseContentItem::FitContent() {
    if (!Check({true, GetPitch(), 1, 1})) return false;
    rowMaxCount = 1;
    // Enough rows to cover the view at any offset, also when it does not hold a whole number of them.
    itemRendererCount = std::min(CellsCovering(View().SizeDelta().y, GetItemSizeY()), itemCount);
    mRTF().SetSizeDelta({0, GetPitch().At(0, -double(itemCount)).y});
    return true;
}

}  // namespace tarn::ReuseContent
