/*
 * Passes a toggle's changes on to lists of objects. One component finds the toggle on its own
 * object and also switches panels; the other is given its toggle and raises an event of its own
 * afterwards.
 */
#include "ui/controls/toggles/toggle_switches.h"

namespace tarn {

Ref<Toggle> ToggleActiveCtrl::GetToggle() {
    if (!_toggle && (_toggle = GetComponent<Toggle>())) {
        const ActionOf<bool> handler{this, &ToggleActiveCtrl::OnValueChanged};
        // Removing first keeps the handler from being added twice when GetToggle ran before
        // OnWake, which clears the stored toggle.
        _toggle->onValueChanged.RemoveListener(handler);
        _toggle->onValueChanged.AddListener(handler);
    }
    return _toggle;
}

void ToggleActiveCtrl::OnWake() {
    _toggle = nullptr;
    if (!GetToggle()) Log::Info("Toggle Missing!");
}

void ToggleActiveCtrl::OnValueChanged(bool isOn) {
    SetAllActive(checkedList, isOn);
    SetAllActive(uncheckList, !isOn);
    // Switching off leaves the panels alone; the objects switched above may also have destroyed
    // this component.
    if (!isOn || !IsAlive()) return;

    const int tab = GetTransform().SiblingIndex();
    for (const Ref<SceneObject>& root : ObjectList(PanelRoot)) {
        if (!root) continue;
        for (const Ref<Transform>& part : root->GetComponentsBelow<Transform>(true)) {
            // The root is in its own list and must stay active, whatever its sibling index.
            if (part) part->Owner().SetActive(root == &part->Owner() || part->SiblingIndex() == tab);
        }
    }
}

void ToggleExpand::OnValueChanged(bool isOn) {
    SetAllActive(checkedList, isOn);
    SetAllActive(uncheckList, !isOn);
    onValueChanged(isOn);
}

void ToggleExpand::OnWake() {
    if (toggle && autoAwake) toggle->onValueChanged.AddListener({this, &ToggleExpand::OnValueChanged});
}

}  // namespace tarn
