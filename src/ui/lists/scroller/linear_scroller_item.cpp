/*
 * Forwards an item object's placement, binding, frames and clicks to the callbacks of its entry.
 * Until SetData binds one, placement acts on the object itself and frames do nothing.
 */
#include "ui/lists/scroller/linear_scroller_item.h"

namespace tarn::LinearScroller {

void LinearScrollerBehaviour::ChangeScales(Vector3 scale, Vector2 position) {
    if (Data) {
        // Recorded even when the callback takes over the placement, so it can read the new values
        // from the entry.
        Data->anchorPostion = position;
        Data->localScale = scale;
        if (Data->onChangeScales) return Data->onChangeScales(Data, Owner());
    }
    RectTransform().SetAnchoredPosition(position);
    RectTransform().SetLocalScale(scale);
}

void LinearScrollerBehaviour::SetData(int index, std::shared_ptr<LinearScrollerData> data) {
    // Copied here, so a later change of the entry's flag counts only from the next SetData.
    _enableUpdate = Required(data, "The scroller's entry").enableUpdate;
    _index = index;
    Data = data;
    data->ResetItem(Owner());
    data->onRefresh(data, Owner());
}

void LinearScrollerBehaviour::OnPointerClick(PointerData&) {
    // Scrolling to it may give this object to another entry at once.
    const std::shared_ptr<LinearScrollerData> clicked = Data;
    ClickHandler(_index);
    if (clicked && IsAlive()) clicked->onClick(clicked, Owner());
}

void LinearScrollerBehaviour::OnFrame() {
    if (_enableUpdate && Data) Data->onUpdate(Data, Owner());
}

}  // namespace tarn::LinearScroller
