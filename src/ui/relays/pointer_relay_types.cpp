/*
 * Registers EventListener and the seventeen EventTrigger_ relays, so that their callbacks can be
 * reached by name. The listener offers seventeen events on one component, and its subscribers get
 * the object and the data; a relay has the one field action, which gets the data alone. The relays
 * share a helper, as their entries differ only in class and name.
 */
#include "ui/relays/pointer_relay_types.h"

#include "engine/reflect/describe.h"
#include "ui/relays/event_listener.h"
#include "ui/relays/pointer_relays.h"

namespace tarn {
namespace {

// The action field is inherited from EventRelay, whose template arguments differ between relays.
// That base in between is not registered, so Component is named as the base.
template <class Relay>
void DescribeRelay(TypeRegistry& types, std::string_view name) {
    types.Describe<Relay, Component>(name).Field("action", &Relay::action, kBound);
}

}  // namespace

void DescribePointerRelayTypes(TypeRegistry& types) {
    // Get is static because a caller has a scene object and not yet a listener.
    types.Describe<EventListener, EventTrigger>("EventListener")
        .StaticMethod("Get", &EventListener::Get, kBound)
        .Field("onPointerEnter", &EventListener::onPointerEnter, kBound)
        .Field("onPointerExit", &EventListener::onPointerExit, kBound)
        .Field("onPointerDown", &EventListener::onPointerDown, kBound)
        .Field("onPointerUp", &EventListener::onPointerUp, kBound)
        .Field("onPointerClick", &EventListener::onPointerClick, kBound)
        .Field("onInitializePotentialDrag", &EventListener::onInitializePotentialDrag, kBound)
        .Field("onBeginDrag", &EventListener::onBeginDrag, kBound)
        .Field("onDrag", &EventListener::onDrag, kBound)
        .Field("onEndDrag", &EventListener::onEndDrag, kBound)
        .Field("onDrop", &EventListener::onDrop, kBound)
        .Field("onScroll", &EventListener::onScroll, kBound)
        .Field("onUpdateSelected", &EventListener::onUpdateSelected, kBound)
        .Field("onSelect", &EventListener::onSelect, kBound)
        .Field("onDeselect", &EventListener::onDeselect, kBound)
        .Field("onMove", &EventListener::onMove, kBound)
        .Field("onSubmit", &EventListener::onSubmit, kBound)
        .Field("onCancel", &EventListener::onCancel, kBound);

    // Class and name are given separately and the compiler does not compare them, so they have to
    // be kept in step by hand. A new relay needs a struct in pointer_relays.h and a line here.
    DescribeRelay<EventTrigger_PointerEnter>(types, "EventTrigger_PointerEnter");
    DescribeRelay<EventTrigger_PointerExit>(types, "EventTrigger_PointerExit");
    DescribeRelay<EventTrigger_PointerDown>(types, "EventTrigger_PointerDown");
    DescribeRelay<EventTrigger_PointerUp>(types, "EventTrigger_PointerUp");
    DescribeRelay<EventTrigger_PointerClick>(types, "EventTrigger_PointerClick");
    DescribeRelay<EventTrigger_InitializePotentialDrag>(types, "EventTrigger_InitializePotentialDrag");
    DescribeRelay<EventTrigger_BeginDrag>(types, "EventTrigger_BeginDrag");
    DescribeRelay<EventTrigger_Drag>(types, "EventTrigger_Drag");
    DescribeRelay<EventTrigger_EndDrag>(types, "EventTrigger_EndDrag");
    DescribeRelay<EventTrigger_Drop>(types, "EventTrigger_Drop");
    DescribeRelay<EventTrigger_Scroll>(types, "EventTrigger_Scroll");
    DescribeRelay<EventTrigger_UpdateSelected>(types, "EventTrigger_UpdateSelected");
    DescribeRelay<EventTrigger_Select>(types, "EventTrigger_Select");
    DescribeRelay<EventTrigger_Deselect>(types, "EventTrigger_Deselect");
    DescribeRelay<EventTrigger_Move>(types, "EventTrigger_Move");
    DescribeRelay<EventTrigger_Submit>(types, "EventTrigger_Submit");
    DescribeRelay<EventTrigger_Cancel>(types, "EventTrigger_Cancel");
}

}  // namespace tarn
