#pragma once

#include "ui/lists/scroller/linear_scroller_item.h"
#include "ui/lists/scroller/scroller.h"

namespace tarn::LinearScroller {

// The scroller that is driven by callbacks. A negative index is an error; one past the end is ignored.
class LinearScroller final : public Scroller<LinearScrollerBehaviour, LinearScrollerData> {
public:
    using Callback = LinearScrollerData::Callback;

    void SetItems(const std::vector<Value>& listItemDatas, Callback onRefresh, Callback onUpdate = {},
                  Callback onChangeScales = {}, Callback onClick = {});
    void SetItem(int index, Value itemData);
    // Removing the only entry leaves it on show.
    void RemoveItem(int index);
    void RemoveAllItems();
    std::shared_ptr<LinearScrollerData> GetItem(int index) const;

    // Without it, a click on an item scrolls to it. The entry that it gets is still null.
    Callback onNewAssetCreated;

private:
    using Scroller::SetItems;
    void OnNewAssetCreated(LinearScrollerBehaviour& item) override;

    DataList items;
};

}  // namespace tarn::LinearScroller
