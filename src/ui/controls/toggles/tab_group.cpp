/*
 * Keeps the highlight of a group of tabs. A click travels from a tab, by its index, to the group,
 * which moves the highlight and reports the index through TabChanged. OnChangeTab does this from
 * code and must come first, as it fills the list that the other methods look in.
 */
#include "ui/controls/toggles/tab_group.h"

#include "engine/base/time.h"
#include "engine/ui/graphics/graphic.h"
#include "ui/relays/event_listener.h"

namespace tarn {

void ToggleBtn::SetTabEnable(bool bActive) {
    if (selectObj) selectObj->SetActive(bActive);
}

void ToggleBtn::SetTabRedPoint(bool bActive) {
    if (redPointObj) redPointObj->SetActive(bActive);
}

void ToggleBtn::SetTabState(bool enabled) {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->catchesPointer = enabled;
}

void ToggleBtn::OnWake() {
    toggleCtrl = GetComponentAbove<ToggleCtrl>();
    EventListener::Get(Owner()).onPointerClick.AddListener({this, &ToggleBtn::OnClick});
}

void ToggleBtn::OnDestroy() {
    // The listener may be gone before the tab, so it is looked up and tested.
    if (const Ref<EventListener> listener = GetComponent<EventListener>()) {
        listener->onPointerClick.RemoveListener({this, &ToggleBtn::OnClick});
    }
}

void ToggleBtn::OnClick(SceneObject&, PointerData&) {
    if (toggleCtrl) toggleCtrl->OnTabClicked(elementIdx);
}

void ToggleCtrl::OnChangeTab(int idx) {
    tabBtnList = GetComponentsBelow<ToggleBtn>(true);
    if (std::ssize(tabBtnList) != childCount) {
        childCount = static_cast<int>(tabBtnList.size());
        // Every tab is set, not just the old and the new one, because after a change of count the
        // old index may mean another tab.
        for (int i = 0; i < childCount; ++i) {
            Tab(i)->elementIdx = i;
            Tab(i)->SetTabEnable(i == idx);
        }
        if (!Tab(idx)) return;
        highlighted_ = idx;
        return TabChanged(idx);
    }
    ChangeTab(idx);
}

void ToggleCtrl::OnTabClicked(int idx) {
    // With a RefreshTime of 0.5, a click accepted at 10.0 blocks one at 10.3 but not one at 10.6.
    // Blocked clicks do not extend the wait.
    if (Time::Now() - lastTime < RefreshTime) return;
    lastTime = Time::Now();
    // Clicking the highlighted tab reports nothing, whereas OnChangeTab with the same index
    // reports it again.
    if (idx != highlighted_) ChangeTab(idx);
}

void ToggleCtrl::SetTabState(bool enabled) {
    for (const Ref<ToggleBtn>& tab : tabBtnList) {
        if (tab) tab->SetTabState(enabled);
    }
}

void ToggleCtrl::SetTabShow(int idx, bool active) {
    if (Tab(idx)) Tab(idx)->Owner().SetActive(active);
}

void ToggleCtrl::SetTabRedPoint(int idx, bool active) {
    if (Tab(idx)) Tab(idx)->SetTabRedPoint(active);
}

Ref<ToggleBtn> ToggleCtrl::Tab(int idx) const {
    return idx >= 0 && idx < std::ssize(tabBtnList) ? tabBtnList[idx] : nullptr;
}

void ToggleCtrl::ChangeTab(int idx) {
    if (Tab(highlighted_)) Tab(highlighted_)->SetTabEnable(false);
    if (!Tab(idx)) return;
    Tab(idx)->SetTabEnable(true);
    // Stored before the report, so a handler that reads CurHighIdx gets the new index.
    highlighted_ = idx;
    TabChanged(idx);
}

}  // namespace tarn
