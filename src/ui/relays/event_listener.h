/*
 * Forwards each UI event that reaches the component to a public event of its own, with the owning
 * object added in front. Callers fetch the listener through Get and subscribe to the fields; when
 * an override runs, it passes Owner() and the data on to the field that matches it.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/event_trigger.h"

namespace tarn {

// Lets code that has no component on an object hear its UI events. The trigger's own entries are not called.
class EventListener : public EventTrigger {
public:
    // The object comes first, so one listener function can serve several objects and tell them
    // apart.
    template <class Data>
    using EventOf = Event<SceneObject&, Data&>;
    using PointerEventDelegate = EventOf<PointerData>::Listener;
    using BaseEventDelegate = EventOf<EventData>::Listener;
    using AxisEventDelegate = EventOf<AxisData>::Listener;

    // Adds one when the object has none.
    static EventListener& Get(SceneObject& object) { return object.GetOrAddComponent<EventListener>(); }

    // None of these overrides calls the one in EventTrigger, which is what keeps the trigger's
    // entries from running; a new override has to do the same.
    void OnPointerEnter(PointerData& data) override { onPointerEnter(Owner(), data); }
    void OnPointerExit(PointerData& data) override { onPointerExit(Owner(), data); }
    void OnPointerDown(PointerData& data) override { onPointerDown(Owner(), data); }
    void OnPointerUp(PointerData& data) override { onPointerUp(Owner(), data); }
    void OnPointerClick(PointerData& data) override { onPointerClick(Owner(), data); }
    void OnInitializePotentialDrag(PointerData& data) override { onInitializePotentialDrag(Owner(), data); }
    void OnBeginDrag(PointerData& data) override { onBeginDrag(Owner(), data); }
    void OnDrag(PointerData& data) override { onDrag(Owner(), data); }
    void OnEndDrag(PointerData& data) override { onEndDrag(Owner(), data); }
    void OnDrop(PointerData& data) override { onDrop(Owner(), data); }
    void OnScroll(PointerData& data) override { onScroll(Owner(), data); }
    void OnUpdateSelected(EventData& data) override { onUpdateSelected(Owner(), data); }
    void OnSelect(EventData& data) override { onSelect(Owner(), data); }
    void OnDeselect(EventData& data) override { onDeselect(Owner(), data); }
    void OnMove(AxisData& data) override { onMove(Owner(), data); }
    void OnSubmit(EventData& data) override { onSubmit(Owner(), data); }
    void OnCancel(EventData& data) override { onCancel(Owner(), data); }

    // Each event differs from its override only in the case of the first letter: subscribing goes
    // to onDrag, while calling OnDrag notifies the subscribers.
    EventOf<PointerData> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick,
        onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag, onDrop, onScroll;
    EventOf<EventData> onUpdateSelected, onSelect, onDeselect, onSubmit, onCancel;
    EventOf<AxisData> onMove;
};

}  // namespace tarn
