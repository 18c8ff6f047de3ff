#pragma once

#include "engine/ui/controls/toggle.h"
#include "ui/controls/toggles/object_lists.h"

// Both show `checkedList` while a toggle is on and `uncheckList` while it is off, from its first change on.
namespace tarn {

// Follows the toggle of its own object. Switched on, it also shows those descendants of each panel root
// that have the toggle's sibling index, at every depth, and hides the others.
class ToggleActiveCtrl final : public Component {
public:
    // Empty when its object has none.
    Ref<Toggle> GetToggle();

    ObjectList checkedList, uncheckList, PanelRoot;

private:
    void OnWake() override;
    void OnValueChanged(bool isOn);

    Ref<Toggle> _toggle;
};

class ToggleExpand final : public Component {
public:
    void OnValueChanged(bool isOn);

    Ref<Toggle> toggle;
    ObjectList checkedList, uncheckList;
    bool autoAwake = true;  // otherwise its owner calls OnValueChanged
    SceneEvent<bool> onValueChanged;

private:
    void OnWake() override;
};

}  // namespace tarn
