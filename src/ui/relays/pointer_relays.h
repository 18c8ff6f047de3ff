/*
 * Joins a component, one event handler interface and one stored action in each struct. EventRelay
 * holds the action, and each final struct adds the override that calls it, since the method's name
 * differs from interface to interface. Listening for several events takes several of these
 * components on the object, or one EventListener, which has all seventeen events.
 */
#pragma once

#include "engine/base/delegate.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

// Each of these hands one UI event of its object to `action`, and lets all others pass to the ancestors.
namespace tarn {

// Data has to be the type that the handler's method receives, so that action(data) fits without a
// conversion. Inheritance is public by default for a struct, which leaves both the action and the
// handler interface reachable from outside.
template <class Handler, class Data>
struct EventRelay : Component, Handler {
    // Takes the data by reference, so a change made by the callback is seen by the caller of the
    // handler.
    ActionOf<Data&> action;
};

struct EventTrigger_PointerEnter final : EventRelay<PointerEnterHandler, PointerData> {
    // The override keyword makes the compiler check that the interface in the base list has this
    // very method.
    void OnPointerEnter(PointerData& data) override { action(data); }
};

struct EventTrigger_PointerExit final : EventRelay<PointerExitHandler, PointerData> {
    void OnPointerExit(PointerData& data) override { action(data); }
};

struct EventTrigger_PointerDown final : EventRelay<PointerDownHandler, PointerData> {
    void OnPointerDown(PointerData& data) override { action(data); }
};

struct EventTrigger_PointerUp final : EventRelay<PointerUpHandler, PointerData> {
    void OnPointerUp(PointerData& data) override { action(data); }
};

struct EventTrigger_PointerClick final : EventRelay<PointerClickHandler, PointerData> {
    void OnPointerClick(PointerData& data) override { action(data); }
};

struct EventTrigger_InitializePotentialDrag final : EventRelay<InitializePotentialDragHandler, PointerData> {
    void OnInitializePotentialDrag(PointerData& data) override { action(data); }
};

// A drag comes as begin, drag and end, and each has a relay of its own, so an object that follows
// a whole drag needs all three.
struct EventTrigger_BeginDrag final : EventRelay<BeginDragHandler, PointerData> {
    void OnBeginDrag(PointerData& data) override { action(data); }
};

struct EventTrigger_Drag final : EventRelay<DragHandler, PointerData> {
    void OnDrag(PointerData& data) override { action(data); }
};

struct EventTrigger_EndDrag final : EventRelay<EndDragHandler, PointerData> {
    void OnEndDrag(PointerData& data) override { action(data); }
};

struct EventTrigger_Drop final : EventRelay<DropHandler, PointerData> {
    void OnDrop(PointerData& data) override { action(data); }
};

struct EventTrigger_Scroll final : EventRelay<ScrollHandler, PointerData> {
    void OnScroll(PointerData& data) override { action(data); }
};

// This relay and those below take EventData, except Move with its AxisData.
struct EventTrigger_UpdateSelected final : EventRelay<UpdateSelectedHandler, EventData> {
    void OnUpdateSelected(EventData& data) override { action(data); }
};

struct EventTrigger_Select final : EventRelay<SelectHandler, EventData> {
    void OnSelect(EventData& data) override { action(data); }
};

struct EventTrigger_Deselect final : EventRelay<DeselectHandler, EventData> {
    void OnDeselect(EventData& data) override { action(data); }
};

struct EventTrigger_Move final : EventRelay<MoveHandler, AxisData> {
    void OnMove(AxisData& data) override { action(data); }
};

struct EventTrigger_Submit final : EventRelay<SubmitHandler, EventData> {
    void OnSubmit(EventData& data) override { action(data); }
};

struct EventTrigger_Cancel final : EventRelay<CancelHandler, EventData> {
    void OnCancel(EventData& data) override { action(data); }
};

}  // namespace tarn
