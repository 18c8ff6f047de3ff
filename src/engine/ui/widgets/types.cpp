/*
 * Enters the scroll view, the event trigger and the dropdown in a type registry, with a name for
 * each described member and flags for many. DescribeToolkitWidgetTypes is the way in: it runs the
 * two local functions and then describes the dropdown itself. The names are strings of their own,
 * so renaming a C++ member does not change them, and a new member stays undescribed until it gets
 * a line here.
 */
#include "engine/ui/widgets/types.h"

#include "engine/reflect/describe.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/event_trigger.h"
#include "engine/ui/widgets/scroll_view.h"

namespace tarn {
namespace {

void DescribeScrollView(TypeRegistry& types) {
    // The pairs are written by hand: an enumerator added to ScrollEnds needs one too.
    types.DescribeEnum<ScrollEnds>(
        "ScrollEnds",
        {{"Elastic", ScrollEnds::Elastic}, {"Firm", ScrollEnds::Firm}, {"None", ScrollEnds::None}});
    // normalizedPosition has no field behind it. Reading it computes the value from the content's
    // place, and writing it also halts the coasting.
    types.Describe<ScrollView, Component>("ScrollView")
        .Field("content", &ScrollView::content, kStored | kBound)
        .Field("viewport", &ScrollView::viewport, kStored | kBound)
        .Field("horizontal", &ScrollView::horizontal, kStored | kBound)
        .Field("vertical", &ScrollView::vertical, kStored | kBound)
        .Field("ends", &ScrollView::ends, kStored | kBound)
        .Field("springTime", &ScrollView::springTime)
        .Field("inertia", &ScrollView::inertia, kStored | kBound)
        .Field("speedKept", &ScrollView::speedKept)
        .Field("wheelStep", &ScrollView::wheelStep)
        .Field("velocity", &ScrollView::velocity, kBound)
        .Field("onValueChanged", &ScrollView::onValueChanged, kStored | kBound)
        .Property("normalizedPosition", &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition,
                  kBound)
        .Method("Halt", &ScrollView::Halt, kBound);
}

void DescribeEventTrigger(TypeRegistry& types) {
    using enum UiEventKind;
    // clang-format off
    types.DescribeEnum<UiEventKind>("UiEventKind", {
        {"PointerEnter", PointerEnter}, {"PointerExit", PointerExit}, {"PointerDown", PointerDown},
        {"PointerUp", PointerUp}, {"PointerClick", PointerClick},
        {"InitializePotentialDrag", InitializePotentialDrag}, {"BeginDrag", BeginDrag}, {"Drag", Drag},
        {"EndDrag", EndDrag}, {"Drop", Drop}, {"Scroll", Scroll}, {"UpdateSelected", UpdateSelected},
        {"Select", Select}, {"Deselect", Deselect}, {"Move", Move}, {"Submit", Submit}, {"Cancel", Cancel}});
    // clang-format on
    types.Describe<EventTrigger::Entry>("EventTriggerEntry")
        .Field("on", &EventTrigger::Entry::on)
        .Field("target", &EventTrigger::Entry::target)
        .Field("method", &EventTrigger::Entry::method);
    // Only `entries` is described as data; listeners added through AddListener live in a private
    // map that has no description.
    types.Describe<EventTrigger, Component>("EventTrigger")
        .Field("entries", &EventTrigger::entries)
        .Method("AddListener", &EventTrigger::AddListener, kBound)
        .Method("RemoveAllListeners", &EventTrigger::RemoveAllListeners, kBound);
}

}  // namespace

void DescribeToolkitWidgetTypes(TypeRegistry& types) {
    DescribeScrollView(types);
    DescribeEventTrigger(types);
    // Options and value are described through their accessors, so a write passes through
    // SetOptions or SetValue. A value is clamped to the options present at that moment, so code
    // that writes both must write the options first.
    types.Describe<Dropdown, Selectable>("Dropdown")
        .Field("caption", &Dropdown::caption, kStored | kBound)
        .Field("listTemplate", &Dropdown::listTemplate)
        .Field("onValueChanged", &Dropdown::onValueChanged, kStored | kBound)
        .Property("options", &Dropdown::Options, &Dropdown::SetOptions, kStored | kBound)
        .Property("value", &Dropdown::GetValue, &Dropdown::SetValue, kStored | kBound)
        .Method("Open", &Dropdown::Open, kBound)
        .Method("Close", &Dropdown::Close, kBound);
}

}  // namespace tarn
