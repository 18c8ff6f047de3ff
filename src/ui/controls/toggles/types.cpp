/*
 * Registers the toggle, tab and selection components under the names by which they can be reached.
 * Each block ties strings to members of one class, all with Component as the base. Private state
 * and handlers, such as the tab list of a group, are left out, so it changes only through the
 * methods given here.
 */
#include "ui/controls/toggles/types.h"

#include "engine/reflect/describe.h"
#include "engine/ui/canvas/canvas_group.h"
#include "ui/controls/toggles/select_scale_effect.h"
#include "ui/controls/toggles/tab_group.h"
#include "ui/controls/toggles/toggle_switches.h"

namespace tarn {

void DescribeToggleControlTypes(TypeRegistry& types) {
    // "Toggle" has a getter and no setter. Reading it can do work: the first successful GetToggle
    // also subscribes to the toggle.
    types.Describe<ToggleActiveCtrl, Component>("ToggleActiveCtrl")
        .Field("checkedList", &ToggleActiveCtrl::checkedList)
        .Field("uncheckList", &ToggleActiveCtrl::uncheckList)
        .Field("PanelRoot", &ToggleActiveCtrl::PanelRoot)
        .Property("Toggle", &ToggleActiveCtrl::GetToggle, kBound);
    // "onValueChanged" is the event and "OnValueChanged" the method that switches the lists and
    // then raises it; only the case of the first letter tells them apart.
    types.Describe<ToggleExpand, Component>("ToggleExpand")
        .Field("toggle", &ToggleExpand::toggle)
        .Field("checkedList", &ToggleExpand::checkedList)
        .Field("uncheckList", &ToggleExpand::uncheckList)
        .Field("autoAwake", &ToggleExpand::autoAwake)
        .Field("onValueChanged", &ToggleExpand::onValueChanged, kStored | kBound)
        .Method("OnValueChanged", &ToggleExpand::OnValueChanged, kBound);
    // A stored elementIdx lasts until the group numbers its tabs, which overwrites it with the
    // tab's place in the list.
    types.Describe<ToggleBtn, Component>("ToggleBtn")
        .Field("elementIdx", &ToggleBtn::elementIdx)
        .Field("selectObj", &ToggleBtn::selectObj)
        .Field("redPointObj", &ToggleBtn::redPointObj)
        .Method("SetTabEnable", &ToggleBtn::SetTabEnable, kBound)
        .Method("SetTabRedPoint", &ToggleBtn::SetTabRedPoint, kBound)
        .Method("SetTabState", &ToggleBtn::SetTabState, kBound);
    // OnTabClicked is subject to RefreshTime and OnChangeTab is not, so the two names are not
    // interchangeable. CurHighIdx can only be read; the highlight moves through those two methods.
    types.Describe<ToggleCtrl, Component>("ToggleCtrl")
        .Field("RefreshTime", &ToggleCtrl::RefreshTime)
        .Field("TabChanged", &ToggleCtrl::TabChanged, kBound)
        .Method("OnChangeTab", &ToggleCtrl::OnChangeTab, kBound)
        .Method("OnTabClicked", &ToggleCtrl::OnTabClicked, kBound)
        .Method("SetTabState", &ToggleCtrl::SetTabState, kBound)
        .Method("SetTabShow", &ToggleCtrl::SetTabShow, kBound)
        .Method("SetTabRedPoint", &ToggleCtrl::SetTabRedPoint, kBound)
        .Property("CurHighIdx", &ToggleCtrl::CurHighIdx, kBound);
    // Select reads these fields at each call, so a new value counts from the next change of
    // selection. SetActive does nothing, but has to stay registered for those that name it.
    types.Describe<SelectScaleEffect, Component>("SelectScaleEffect")
        .Field("effectTime", &SelectScaleEffect::effectTime)
        .Field("scaleLarge", &SelectScaleEffect::scaleLarge)
        .Field("desAnchor", &SelectScaleEffect::desAnchor)
        .Field("oriAnchor", &SelectScaleEffect::oriAnchor)
        .Field("scaleObjectsAndActive", &SelectScaleEffect::scaleObjectsAndActive)
        .Field("moveAnchorObjects", &SelectScaleEffect::moveAnchorObjects)
        .Field("scaleObjectsOnly", &SelectScaleEffect::scaleObjectsOnly)
        .Field("ActiveObjectsOnly", &SelectScaleEffect::ActiveObjectsOnly)
        .Field("fadeObjects", &SelectScaleEffect::fadeObjects)
        .Method("Select", &SelectScaleEffect::Select, kBound)
        .Method("SetActive", &SelectScaleEffect::SetActive, kBound);
}

}  // namespace tarn
