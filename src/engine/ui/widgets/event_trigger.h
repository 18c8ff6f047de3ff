/*
 * Turns each UI handler call into a UiEventKind and passes it with the event's data to Raise, the
 * one place where events are handed out. Raise serves two separate sets: `entries`, a public list
 * that names objects and methods, and `listeners_`, filled in code through AddListener. The
 * overrides hold no logic of their own, so what applies to one kind of event applies to all. A
 * further kind needs an enumerator, a handler base, an override that raises it and a name in the
 * type description.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reflect/scene_event.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace tarn {

// clang-format off
enum class UiEventKind {
    // The kinds in this row and the next are raised with a PointerData.
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
    InitializePotentialDrag, BeginDrag, Drag, EndDrag, Drop, Scroll,
    // Move is raised with an AxisData, the others in this row with a plain EventData.
    UpdateSelected, Select, Deselect, Move, Submit, Cancel,
};
// clang-format on

// Hands every UI event of its object to methods named in the scene and to listeners. As it handles them all,
// none of them reaches an ancestor: a scroll view cannot be dragged by such an object.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public UpdateSelectedHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public MoveHandler,
                     public SubmitHandler,
                     public CancelHandler {
public:
    struct Entry {
        UiEventKind on = UiEventKind::PointerClick;
        // Target and method are looked at only when an event of the kind `on` is raised.
        Ref<Object> target;
        std::string method;  // takes the event's data, or nothing
    };

    // A listener is given the base type EventData, even for kinds whose handler received a
    // PointerData or an AxisData. Several listeners may be added for one kind.
    void AddListener(UiEventKind kind, ActionOf<EventData&> listener);
    // Drops the listeners of every kind at once; `entries` stay as they are and go on being
    // called.
    void RemoveAllListeners() { listeners_.clear(); }

    void OnPointerEnter(PointerData& data) override { Raise(UiEventKind::PointerEnter, data); }
    void OnPointerExit(PointerData& data) override { Raise(UiEventKind::PointerExit, data); }
    void OnPointerDown(PointerData& data) override { Raise(UiEventKind::PointerDown, data); }
    void OnPointerUp(PointerData& data) override { Raise(UiEventKind::PointerUp, data); }
    void OnPointerClick(PointerData& data) override { Raise(UiEventKind::PointerClick, data); }
    void OnInitializePotentialDrag(PointerData& data) override {
        Raise(UiEventKind::InitializePotentialDrag, data);
    }
    void OnBeginDrag(PointerData& data) override { Raise(UiEventKind::BeginDrag, data); }
    void OnDrag(PointerData& data) override { Raise(UiEventKind::Drag, data); }
    void OnEndDrag(PointerData& data) override { Raise(UiEventKind::EndDrag, data); }
    void OnDrop(PointerData& data) override { Raise(UiEventKind::Drop, data); }
    void OnScroll(PointerData& data) override { Raise(UiEventKind::Scroll, data); }
    void OnUpdateSelected(EventData& data) override { Raise(UiEventKind::UpdateSelected, data); }
    void OnSelect(EventData& data) override { Raise(UiEventKind::Select, data); }
    void OnDeselect(EventData& data) override { Raise(UiEventKind::Deselect, data); }
    void OnMove(AxisData& data) override { Raise(UiEventKind::Move, data); }
    void OnSubmit(EventData& data) override { Raise(UiEventKind::Submit, data); }
    void OnCancel(EventData& data) override { Raise(UiEventKind::Cancel, data); }

    // Entries of the same kind are collected in the order in which they stand here.
    std::vector<Entry> entries;

private:
    void Raise(UiEventKind kind, EventData& data);

    // A kind has an element only once a listener was added for it, so Raise looks it up with find
    // and adds nothing.
    std::map<UiEventKind, Event<EventData&>> listeners_;
};

}  // namespace tarn
