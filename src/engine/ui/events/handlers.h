#pragma once

#include "engine/ui/events/event_data.h"

// A component receives a UI event by inheriting its interface. Pointer events go to the object that was hit
// or else its nearest ancestor with a running handler; entering and leaving go to every ancestor; the last
// six go to the selected object alone.
namespace tarn {

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerData& data) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerData& data) = 0;
};

// Goes to whoever got the press, wherever the pointer is by then.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerData& data) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerData& data) = 0;
};

// At the press, to the object that would get the drag.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerData& data) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerData& data) = 0;
};

// This is the handler that makes an object the target of a drag.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerData& data) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerData& data) = 0;
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerData& data) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerData& data) = 0;
};

// Every frame.
class UpdateSelectedHandler {
public:
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(EventData& data) = 0;
};

class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect(EventData& data) = 0;
};

class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(EventData& data) = 0;
};

class MoveHandler {
public:
    virtual ~MoveHandler() = default;
    virtual void OnMove(AxisData& data) = 0;
};

class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit(EventData& data) = 0;
};

class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    virtual void OnCancel(EventData& data) = 0;
};

}  // namespace tarn
