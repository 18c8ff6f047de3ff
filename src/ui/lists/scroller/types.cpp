/*
 * Registers the scroller's classes, its axis enum and their members with a TypeRegistry, under
 * names given as strings. DescribeScrollerTypes is the one function visible outside; it runs
 * DescribeItems, then DescribeBase, then adds the concrete scroller, so ScrollerBase is described
 * before the class that names it as its base. The names are separate from the C++ ones, so
 * renaming a member leaves its registered name as it was. Small wrappers stand in for calls that
 * leave arguments out, as a member pointer carries no default arguments.
 */
#include "ui/lists/scroller/types.h"

#include "engine/reflect/describe.h"
#include "ui/lists/scroller/linear_scroller.h"

namespace tarn {
namespace {

using LinearScroller::LinearScrollerBehaviour;
using LinearScroller::LinearScrollerData;
using LinearScroller::ScrollAxis;
using LinearScroller::ScrollerBase;
using Callback = LinearScrollerData::Callback;
using Concrete = LinearScroller::LinearScroller;

// An entry's data, item and callbacks are registered with kReadOnly, while enableUpdate,
// anchorPostion and localScale are not, so a new field needs a choice between kRead and kBound.
// SetUpdate appears twice under one name: the member pointer takes the full parameter list and the
// lambda the callback alone.
void DescribeItems(TypeRegistry& types) {
    constexpr MemberFlags kRead = kBound | kReadOnly;
    types.Describe<LinearScrollerData>("LinearScroller.LinearScrollerData")
        .Constructor<Value, Callback>()
        .Field("data", &LinearScrollerData::data, kRead)
        .Field("item", &LinearScrollerData::item, kRead)
        .Field("onRefresh", &LinearScrollerData::onRefresh, kRead)
        .Field("onUpdate", &LinearScrollerData::onUpdate, kRead)
        .Field("onChangeScales", &LinearScrollerData::onChangeScales, kRead)
        .Field("onClick", &LinearScrollerData::onClick, kRead)
        .Field("enableUpdate", &LinearScrollerData::enableUpdate, kBound)
        .Field("anchorPostion", &LinearScrollerData::anchorPostion, kBound)
        .Field("localScale", &LinearScrollerData::localScale, kBound)
        .Method("SetUpdate", &LinearScrollerData::SetUpdate, kBound)
        .Method(
            "SetUpdate", [](LinearScrollerData& entry, Callback update) { entry.SetUpdate(update); }, kBound)
        .Method("SetChangeScales", &LinearScrollerData::SetChangeScales, kBound)
        .Method("SetClick", &LinearScrollerData::SetClick, kBound)
        .Method("ResetData", &LinearScrollerData::ResetData, kBound)
        .Method("ResetItem", &LinearScrollerData::ResetItem, kBound);
    // Data is read-only here, while ClickHandler is registered without that flag.
    types.Describe<LinearScrollerBehaviour, Component>("LinearScroller.LinearScrollerBehaviour")
        .Field("Data", &LinearScrollerBehaviour::Data, kRead)
        .Field("ClickHandler", &LinearScrollerBehaviour::ClickHandler, kBound);
}

void DescribeBase(TypeRegistry& types) {
    types.DescribeEnum<ScrollAxis>("LinearScroller.ScrollAxis", {{"Horizontal", ScrollAxis::Horizontal},
                                                                 {"Vertical", ScrollAxis::Vertical}});
    // ScrollerBase has pure virtual methods, so this entry serves the classes derived from it. The
    // settings are given no kBound flag, and CheckSettings, which applies them, is not registered;
    // it runs from OnFieldsLoaded. _onValueChanged is one member under two names, the second with
    // kBound. Pointers to virtual methods such as Redraw still call the override of the actual
    // object.
    types.Describe<ScrollerBase, Component>("LinearScroller.Scroller")
        .Field("_viewport", &ScrollerBase::_viewport)
        .Field("_prefab", &ScrollerBase::_prefab)
        .Field("_scrollAxis", &ScrollerBase::_scrollAxis)
        .Field("_alignment", &ScrollerBase::_alignment)
        .Field("_padding", &ScrollerBase::_padding)
        .Field("_spacing", &ScrollerBase::_spacing)
        .Field("_loop", &ScrollerBase::_loop)
        .Field("_reverse", &ScrollerBase::_reverse)
        .Field("_zoomCurve", &ScrollerBase::_zoomCurve)
        .Field("_zoomArea", &ScrollerBase::_zoomArea)
        .Field("_scrollAnimationSpeed", &ScrollerBase::_scrollAnimationSpeed)
        .Field("_scrollAnimationCurve", &ScrollerBase::_scrollAnimationCurve)
        .Field("_setInactiveInPool", &ScrollerBase::_setInactiveInPool)
        .Field("_scrollIntertia", &ScrollerBase::_scrollIntertia)
        .Field("_onValueChanged", &ScrollerBase::_onValueChanged)
        .Field("OnValueChanged", &ScrollerBase::_onValueChanged, kBound)
        .Field("onScrollEnd", &ScrollerBase::onScrollEnd, kBound)
        .Property("IsInitialized", &ScrollerBase::IsInitialized, kBound)
        .Property("VirtualSize", &ScrollerBase::VirtualSize, kBound)
        .Property("ItemCount", &ScrollerBase::ItemCount, kBound)
        .Property("CurrentIndex", &ScrollerBase::CurrentIndex, kBound)
        .Method("JumpTo", &ScrollerBase::JumpTo, kBound)
        .Method("ScrollTo", &ScrollerBase::ScrollTo, kBound)
        .Method("Redraw", &ScrollerBase::Redraw, kBound)
        .Method("HardRedraw", &ScrollerBase::HardRedraw, kBound);
}

// One overload for each number of optional callbacks.
template <class... More>
void SetItems(Concrete& scroller, const std::vector<Value>& entries, Callback onRefresh, More... more) {
    // With an empty pack this is SetItems(entries, onRefresh), and the member's default arguments
    // fill in the rest.
    scroller.SetItems(entries, onRefresh, more...);
}

}  // namespace

void DescribeScrollerTypes(TypeRegistry& types) {
    DescribeItems(types);
    DescribeBase(types);
    // The four SetItems instances take one to four callbacks: SetItems<> has onRefresh alone, and
    // SetItems<Callback, Callback, Callback> adds three to it.
    types.Describe<Concrete, ScrollerBase>("LinearScroller.LinearScroller")
        .Field("valueChanged", &Concrete::valueChanged, kBound)
        .Field("onNewAssetCreated", &Concrete::onNewAssetCreated, kBound)
        .Property("CurrentItem", &Concrete::CurrentItem, kBound)
        .Method("SetItems", &SetItems<>, kBound)
        .Method("SetItems", &SetItems<Callback>, kBound)
        .Method("SetItems", &SetItems<Callback, Callback>, kBound)
        .Method("SetItems", &SetItems<Callback, Callback, Callback>, kBound)
        .Method("SetItem", &Concrete::SetItem, kBound)
        .Method("RemoveItem", &Concrete::RemoveItem, kBound)
        .Method("RemoveAllItems", &Concrete::RemoveAllItems, kBound)
        .Method("GetItem", &Concrete::GetItem, kBound);
}

}  // namespace tarn
