/*
 * Reads the input each time Input::Updated is raised and turns it into UI events. Keys go to the
 * selected object. Each finger and mouse button has a PointerTracker, kept by id from frame to
 * frame and fed the topmost hit. The selection is held here too; controls and presses change it
 * through Select.
 */
#include "engine/ui/events/ui_dispatcher.h"

#include "engine/base/services.h"
#include "engine/input/input.h"
#include "engine/ui/events/delivery.h"
#include "engine/ui/events/pointer_tracker.h"

namespace tarn {
namespace {

struct Arrow {
    Key key;
    MoveDirection direction;
    Vector2 vector;
};

// Up is positive y, so on a BottomToTop slider it adds a step.
constexpr Arrow kArrows[] = {{Key::Left, MoveDirection::Left, {-1, 0}},
                             {Key::Up, MoveDirection::Up, {0, 1}},
                             {Key::Right, MoveDirection::Right, {1, 0}},
                             {Key::Down, MoveDirection::Down, {0, -1}}};

UiHit TopmostAt(Vector2 position) {
    const std::vector<UiHit> hits = RaycastUi(position);
    return hits.empty() ? UiHit{} : hits.front();
}

}  // namespace

UiDispatcher& UiEvents() {
    return Service<UiDispatcher>();
}

UiDispatcher::UiDispatcher() {
    Input::Updated().AddListener({this, &UiDispatcher::Dispatch});
}

// Defined here because the header only declares PointerTracker, and unique_ptr needs the complete
// type to delete it.
UiDispatcher::~UiDispatcher() = default;

void UiDispatcher::Select(Ref<SceneObject> object) {
    // A handler that selects in turn would never come to an end.
    if (object == selected_ || std::exchange(selecting_, true)) return;
    const auto data = std::make_shared<EventData>();
    // selected_ changes before either event, so Selected() gives the new object even inside
    // OnDeselect. Deliver logs a handler's exception instead of passing it on, so selecting_ is
    // still reset below.
    Deliver(std::exchange(selected_, object), &DeselectHandler::OnDeselect, *data);
    Deliver(object, &SelectHandler::OnSelect, *data);
    selecting_ = false;
}

bool UiDispatcher::IsPointerOverUi() const {
    // Casts afresh instead of asking the trackers, so it also answers while `enabled` is off.
    if (Input::HasMouse() && TopmostAt(Input::MousePosition()).object) return true;
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& t) { return !!TopmostAt(t.position).object; });
}

void UiDispatcher::Dispatch() {
    if (!enabled) return;
    // Keys that share a frame with a press were typed before it.
    DispatchKeys();
    DispatchTouches();
    if (Input::HasMouse()) DispatchMouse();
}

void UiDispatcher::DispatchKeys() {
    if (!selected_) return;
    const auto data = std::make_shared<EventData>();
    Deliver(selected_, &UpdateSelectedHandler::OnUpdateSelected, *data);
    if (data->used) return;

    for (const Arrow& arrow : kArrows) {
        if (!Input::WasPressed(arrow.key)) continue;
        const auto move = std::make_shared<AxisData>();
        move->direction = arrow.direction;
        move->vector = arrow.vector;
        // selected_ is read again for each event: if a move shifts the selection, a Return in the
        // same frame goes to the new object.
        Deliver(selected_, &MoveHandler::OnMove, *move);
    }
    if (Input::WasPressed(Key::Return)) Deliver(selected_, &SubmitHandler::OnSubmit, *data);
    if (Input::WasPressed(Key::Escape)) Deliver(selected_, &CancelHandler::OnCancel, *data);
}

void UiDispatcher::DispatchMouse() {
    const UiHit hit = TopmostAt(Input::MousePosition());
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        PointerTracker& pointer = Tracker(-1 - static_cast<int>(button));
        pointer.MoveTo(Input::MousePosition(), Input::MouseDelta(), hit);
        // The buttons share one position, so a single tracker hovers and scrolls; otherwise every
        // enter, exit and scroll would go out three times.
        if (button == MouseButton::Left) {
            pointer.Hover(hit.object);
            if (Input::Wheel() != Vector2(0)) pointer.Scroll(Input::Wheel());
        }
        // In this order a press and release within one frame still make a click, and the last
        // movement reaches a drag before it ends.
        if (Input::WasPressed(button)) pointer.Press();
        pointer.Drag(dragThreshold);
        if (Input::WasReleased(button)) pointer.Release(true);
    }
}

void UiDispatcher::DispatchTouches() {
    for (const Touch& touch : Input::Touches()) {
        const UiHit hit = TopmostAt(touch.position);
        PointerTracker& pointer = Tracker(touch.id);
        pointer.MoveTo(touch.position, touch.delta, hit);
        pointer.Hover(hit.object);
        if (touch.phase == TouchPhase::Began) pointer.Press();
        pointer.Drag(dragThreshold);
        if (!touch.IsOver()) continue;
        pointer.Release(touch.phase == TouchPhase::Ended);
        // A lifted finger is over nothing, so what it hovered is told that it has left.
        pointer.Hover({});
    }
}

PointerTracker& UiDispatcher::Tracker(int pointerId) {
    // A new id gets an empty pointer, filled below. Trackers outlive their touch, so a later touch
    // with the same id can continue a click count.
    auto& tracker = pointers_[pointerId];
    if (!tracker) tracker = std::make_unique<PointerTracker>(pointerId);
    return *tracker;
}

}  // namespace tarn
