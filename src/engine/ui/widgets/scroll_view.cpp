/*
 * Scrolls by changing the content's anchored position, which GetRange bounds by the two positions
 * at its ends. A drag records where pointer and content began and places the content relative to
 * that, while the wheel steps it directly. OnLateFrame then either measures the speed of a drag or
 * lets Coast carry on with it, and raises onValueChanged if position or extent changed. Dragging,
 * wheel and coasting all write through MoveTo, which keeps a locked axis still.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/base/time.h"
#include "engine/ui/canvas/screen_space.h"

namespace tarn {
namespace {

// In units per second and units. A spring is at rest below both; free coasting stops below the
// speed alone.
constexpr float kRestSpeed = 2, kRestDistance = 0.1f;

// How far the content follows a pull past its end: half as far at first, and never a whole view.
float Stretch(float pull, float viewSize) {
    // With a view of 200, a pull of 100 gives 100 * 200 / 500 = 40. The test for 0 avoids 0 / 0
    // when the view has no size.
    return pull == 0 ? 0 : pull * viewSize / (std::abs(pull) + 2 * viewSize);
}

// A critically damped spring, solved exactly so that a long frame cannot make it unstable.
void SpringBack(float& overshoot, float& speed, float springTime, float seconds) {
    const float stiffness = 2 / std::max(springTime, 0.001f);
    const float decay = std::exp(-stiffness * seconds);
    const float drift = (speed + stiffness * overshoot) * seconds;
    overshoot = (overshoot + drift) * decay;
    speed = (speed - stiffness * drift) * decay;
    // Decay alone would only approach 0, so the remainder is cut off to end the movement.
    if (std::abs(overshoot) < kRestDistance && std::abs(speed) < kRestSpeed) overshoot = speed = 0;
}

}  // namespace

Vector2 ScrollView::NormalizedPosition() const {
    Vector2 result{0};
    if (!content) return result;
    const Range range = GetRange();
    for (const int axis : {0, 1}) {
        const float moved = range.max[axis] - content->AnchoredPosition()[axis];
        const float extent = range.max[axis] - range.min[axis];
        // With max 0 and min -300, a position of -75 gives 75 / 300 = 0.25.
        result[axis] = extent > 0 ? moved / extent : moved > kRestDistance;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    if (!content) return;
    const Range range = GetRange();
    // Speed left from before would carry the content away from the new position in the next late
    // frame.
    Halt();
    MoveTo(range.max - (range.max - range.min) * position);
}

void ScrollView::OnInitializePotentialDrag(PointerData& data) {
    if (data.button == MouseButton::Left) Halt();
}

void ScrollView::OnBeginDrag(PointerData& data) {
    const std::optional<Vector2> place = PointerPlace(data);
    // PointerPlace gives nothing without content, so past this test `content` can be used
    // unchecked.
    if (data.button != MouseButton::Left || !place) return;
    dragPointer_ = data.pointerId;
    pointerStart_ = *place;
    contentStart_ = content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerData& data) {
    const std::optional<Vector2> place = PointerPlace(data);
    if (dragPointer_ != data.pointerId || !place) return;

    const Range range = GetRange();
    // Counted from the start of the drag and not from the last event, so the stretch below is
    // applied once and does not build up.
    const Vector2 wanted = contentStart_ + (*place - pointerStart_);
    Vector2 position = ends == ScrollEnds::None ? wanted : range.Nearest(wanted);
    if (ends == ScrollEnds::Elastic) {
        for (const int axis : {0, 1})
            position[axis] += Stretch((wanted - position)[axis], range.viewSize[axis]);
    }
    MoveTo(position);
}

void ScrollView::OnEndDrag(PointerData& data) {
    if (dragPointer_ == data.pointerId) dragPointer_.reset();
}

void ScrollView::OnScroll(PointerData& data) {
    // During a drag the next OnDrag would overwrite the step, as it works from contentStart_.
    if (!content || dragPointer_) return;
    Vector2 step = -data.scrollDelta * wheelStep;
    // Most wheels turn one way only.
    if (horizontal && !vertical && step.x == 0) step.x = -step.y;
    const Vector2 wanted = content->AnchoredPosition() + step;
    Halt();
    // The wheel stops at Elastic ends just as at Firm ones; only a drag or coasting goes past
    // them.
    MoveTo(ends == ScrollEnds::None ? wanted : GetRange().Nearest(wanted));
}

void ScrollView::OnDisable() {
    dragPointer_.reset();
    Halt();
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    const Range range = GetRange();
    if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
        if (!dragPointer_) {
            Coast(range, seconds);
        } else if (inertia) {
            // Smooths the speed that Coast takes over after the drag: at 60 frames a second the
            // newest measurement weighs 15 / 60 = 0.25.
            velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition_) / seconds, seconds * 15);
        }
    }

    const Vector2 position = content->AnchoredPosition(), extent = range.max - range.min;
    // lastExtent_ starts at -1 and an extent is not negative, so the first late frame with content
    // raises the event.
    const bool resized = glm::distance(extent, lastExtent_) > kRestDistance;
    if (position == lastPosition_ && !resized) return;
    lastPosition_ = position;
    lastExtent_ = extent;
    onValueChanged(NormalizedPosition());
}

// Everything is measured in the space of the content's parent, where its anchored position lies too.
ScrollView::Range ScrollView::GetRange() const {
    const LayoutRect& viewRect = viewport ? *viewport : GetLayoutRect();
    Rect view = viewRect.GetRect();
    if (const Ref<Transform> parent = content->Parent(); parent && parent.Get() != &viewRect) {
        const auto corners = viewRect.WorldCorners();
        view = Rect::FromCorners(parent->PointToLocal(corners[0]), parent->PointToLocal(corners[2]));
    }

    // Content smaller than the view counts as grown to it around its pivot.
    const Vector2 size = glm::max(content->Size() * Vector2(content->LocalScale()), view.Size());
    const Vector2 anchor = Vector2(content->LocalPosition()) - content->AnchoredPosition();
    // At max the content's left and bottom edges meet the view's. A view from 0 to 200 and content
    // 500 wide, with pivot and anchor at 0, give max 0 and min -300.
    const Vector2 max = view.Min() - anchor + size * content->Pivot();
    return {max - (size - view.Size()), max, view.Size()};
}

std::optional<Vector2> ScrollView::PointerPlace(const PointerData& data) const {
    const Ref<LayoutRect> parent = content ? content->Parent().As<LayoutRect>() : nullptr;
    return parent ? ScreenToLocal(*parent, data.position, data.pressCamera) : std::nullopt;
}

void ScrollView::MoveTo(Vector2 position) {
    const Vector2 now = content->AnchoredPosition();
    const Vector2 next{horizontal ? position.x : now.x, vertical ? position.y : now.y};
    if (next != now) content->SetAnchoredPosition(next);
}

void ScrollView::Coast(const Range& range, float seconds) {
    Vector2 position = content->AnchoredPosition();
    const Vector2 nearest = range.Nearest(position);
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        float overshoot = position[axis] - nearest[axis];
        if (!Scrolls(axis)) {
            speed = 0;
        } else if (ends == ScrollEnds::Elastic && overshoot != 0) {
            // The spring starts with the speed the content coasted in with, so it may swing
            // further out before it returns.
            SpringBack(overshoot, speed, springTime, seconds);
            position[axis] = nearest[axis] + overshoot;
        } else {
            // A speed of 1000 with speedKept 0.135 is 135 after a second at any frame rate,
            // because the exponent is the frame's length.
            speed =
                inertia && std::abs(speed) >= kRestSpeed ? speed * std::pow(Clamp01(speedKept), seconds) : 0;
            position[axis] += speed * seconds;
        }
        // `nearest` belongs to the position before the step, so the new one is tested again.
        if (ends == ScrollEnds::Firm && position[axis] != range.Nearest(position)[axis]) {
            position[axis] = range.Nearest(position)[axis];
            speed = 0;
        }
    }
    MoveTo(position);
}

}  // namespace tarn
