/*
 * Wraps plain values in entries that carry the callbacks, and passes the whole list to the base's
 * SetItems after a change, so that the objects in view are bound anew. The base gets a copy of the
 * list, but the entries in it are shared.
 */
#include "ui/lists/scroller/linear_scroller.h"

namespace tarn::LinearScroller {

void LinearScroller::SetItems(const std::vector<Value>& listItemDatas, Callback onRefresh, Callback onUpdate,
                              Callback onChangeScales, Callback onClick) {
    items.clear();
    for (const Value& value : listItemDatas) {
        const auto& entry = items.emplace_back(std::make_shared<LinearScrollerData>(value, onRefresh));
        // SetUpdate also turns the per-frame updates on, so without a callback it is left out and
        // enableUpdate stays false.
        if (onUpdate) entry->SetUpdate(onUpdate);
        entry->SetChangeScales(onChangeScales);
        entry->SetClick(onClick);
    }
    SetItems(items);
}

void LinearScroller::SetItem(int index, Value itemData) {
    const auto entry = GetItem(index);
    if (!entry) return;
    entry->ResetData(std::move(itemData));
    SetItems(items);
}

void LinearScroller::RemoveItem(int index) {
    if (!GetItem(index)) return;
    items.erase(items.begin() + index);
    // Skips SetItems, which would send the object on show back to the pool.
    if (items.empty()) return ForgetData();
    SetItems(items);
}

void LinearScroller::RemoveAllItems() {
    items.clear();
    SetItems(items);
}

std::shared_ptr<LinearScrollerData> LinearScroller::GetItem(int index) const {
    return index < std::ssize(items) ? At(items, index, "The scroller's items") : nullptr;
}

void LinearScroller::OnNewAssetCreated(LinearScrollerBehaviour& item) {
    if (onNewAssetCreated) return onNewAssetCreated(item.Data, item.Owner());
    item.ClickHandler = {this, &LinearScroller::ScrollTo};
}

}  // namespace tarn::LinearScroller
