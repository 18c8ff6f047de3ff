/*
 * Turns the frame-by-frame state of one pointer into enter, exit, press, drag, click, drop and
 * scroll events. The caller begins each frame with MoveTo, which fills the data_ that the other
 * calls read and send. Press picks the targets that Drag and Release then serve. Release clears
 * them, so Drag does nothing until the next press.
 */
#include "engine/ui/events/pointer_tracker.h"

#include "engine/base/time.h"
#include "engine/ui/events/delivery.h"
#include "engine/ui/events/ui_dispatcher.h"

namespace tarn {
namespace {

constexpr double kMultiClickSeconds = 0.3;

bool Lists(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

PointerTracker::PointerTracker(int pointerId) {
    data_->pointerId = pointerId;
    // Undoes the dispatcher's numbering: -1 gives 0 and -3 gives 2. Ids from 0 up are touches and
    // keep the left button.
    if (pointerId < 0) data_->button = static_cast<MouseButton>(-1 - pointerId);
}

void PointerTracker::MoveTo(Vector2 position, Vector2 delta, const UiHit& hit) {
    data_->used = false;
    data_->position = position;
    data_->delta = delta;
    data_->scrollDelta = {};
    data_->hit = hit.object;
    data_->camera = hit.camera;
}

void PointerTracker::Hover(Ref<SceneObject> object) {
    std::vector<Ref<SceneObject>> now;
    for (Ref<Transform> at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
        now.emplace_back(at->Owner());
    }
    // Moving from one button to its neighbour in the same panel tells just the two buttons, since
    // the panel is in both lists.
    const auto before = std::exchange(hovered_, now);
    for (const auto& left : before) {
        if (!Lists(now, left)) Deliver(left, &PointerExitHandler::OnPointerExit, *data_);
    }
    for (const auto& entered : now) {
        if (!Lists(before, entered)) Deliver(entered, &PointerEnterHandler::OnPointerEnter, *data_);
    }
}

void PointerTracker::Press() {
    PointerData& data = *data_;
    data.pressPosition = data.position;
    data.pressHit = data.hit;
    data.pressCamera = data.camera;
    data.delta = {};
    data.dragging = false;
    data.canClick = data.waitsForThreshold = true;
    // Done before the press goes out, so that a pressed control can then select itself. A press
    // within the selected object leaves the selection alone.
    if (FindHandler<SelectHandler>(data.hit) != UiEvents().Selected()) UiEvents().Select({});

    const Ref<SceneObject> clickTarget = FindHandler<PointerClickHandler>(data.hit);
    // Timed from the previous press, not the first: presses at 0, 0.2 and 0.4 seconds on one
    // target count 1, 2 and 3.
    const bool again = clickTarget == clickTarget_ && Time::UnscaledNow() - pressTime_ < kMultiClickSeconds;
    data.clickCount = again ? data.clickCount + 1 : 1;
    clickTarget_ = clickTarget;
    pressTime_ = Time::UnscaledNow();

    // Both targets are assigned after OnPointerDown has run, so a handler that hands the drag on
    // does so from OnInitializePotentialDrag or later.
    data.pressTarget = Bubble(data.hit, &PointerDownHandler::OnPointerDown, data);
    if (!data.pressTarget) data.pressTarget = clickTarget;
    data.dragTarget = FindHandler<DragHandler>(data.hit);
    Deliver(data.dragTarget, &InitializePotentialDragHandler::OnInitializePotentialDrag, data);
}

void PointerTracker::Drag(float threshold) {
    PointerData& data = *data_;
    // Press zeroes the delta, so a drag cannot begin in the frame of the press.
    if (!data.dragTarget || data.delta == Vector2(0)) return;
    if (!data.dragging) {
        if (data.waitsForThreshold && glm::distance(data.position, data.pressPosition) < threshold) return;
        BeginDrag();
    }
    Deliver(data.dragTarget, &DragHandler::OnDrag, data);
}

void PointerTracker::BeginDrag() {
    PointerData& data = *data_;
    Deliver(data.dragTarget, &BeginDragHandler::OnBeginDrag, data);
    data.dragging = true;
    // An object that holds both the press and the drag keeps the press, and canClick stays as it
    // was.
    if (data.pressTarget == data.dragTarget) return;
    // A button inside a list lets go once the list moves.
    Deliver(data.pressTarget, &PointerUpHandler::OnPointerUp, data);
    data.pressTarget = {};
    data.canClick = false;
}

void PointerTracker::Release(bool mayClick) {
    PointerData& data = *data_;
    Deliver(data.pressTarget, &PointerUpHandler::OnPointerUp, data);
    // The pointer must come up over the click target it went down on. Without mayClick there is no
    // click or drop, yet the release and the end of the drag still go out, so nothing stays held.
    if (mayClick && data.canClick && FindHandler<PointerClickHandler>(data.hit) == clickTarget_) {
        Deliver(clickTarget_, &PointerClickHandler::OnPointerClick, data);
    }
    if (data.dragging) {
        if (mayClick) Bubble(data.hit, &DropHandler::OnDrop, data);
        Deliver(data.dragTarget, &EndDragHandler::OnEndDrag, data);
    }
    data.pressTarget = data.dragTarget = {};
    data.dragging = data.canClick = false;
}

void PointerTracker::Scroll(Vector2 notches) {
    data_->scrollDelta = notches;
    Bubble(data_->hit, &ScrollHandler::OnScroll, *data_);
}

}  // namespace tarn
