/*
 * Holds a value between two limits and places a bar and a knob to match. Presses on the track,
 * drags, arrow moves and new limits all end in Set, which clamps, rounds, redraws and then
 * notifies. Dragging runs the drawing backwards: a place along the track becomes a share, and the
 * share a value.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/graphics/image.h"

namespace tarn {
namespace {

// Spans `from` to `to` of its parent along the axis, and all of it across.
void Anchor(LayoutRect& rect, int axis, float from, float to) {
    Vector2 min(0), max(1);
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

}  // namespace

void Slider::SetMinValue(float limit) {
    minValue_ = limit;
    SetValue(value_);
}

void Slider::SetMaxValue(float limit) {
    maxValue_ = limit;
    SetValue(value_);
}

void Slider::Set(float value, bool notify) {
    // A NaN is unequal even to itself, so a stored one would count as a change on every call.
    value = std::isnan(value) ? minValue_ : Clamp(value, minValue_, maxValue_);
    if (roundsValue) value = std::nearbyint(value);
    const bool changed = std::exchange(value_, value) != value;
    // Redrawn even when the value is the same, since a new limit moves its share: 0.5 is halfway
    // from 0 to 1 but a quarter of the way from 0 to 2.
    ShowValue();
    if (changed && notify) onValueChanged(value);
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::ShowValue() {
    if (!IsRunning()) return;
    const float share = NormalizedValue();
    // RightToLeft with a share of 0.25 puts the knob at 0.75 and spans the bar from 0.75 to 1. A
    // filled image still gets 0.25.
    const float place = IsReversed() ? 1 - share : share;
    if (knob) Anchor(*knob, Axis(), place, place);
    if (!bar) return;
    if (const Ref<Image> image = bar->GetComponent<Image>(); image && image->Mode() == ImageMode::Filled) {
        image->SetFillAmount(share);
    } else {
        Anchor(*bar, Axis(), IsReversed() ? place : 0, IsReversed() ? 1 : place);
    }
}

void Slider::OnPointerDown(PointerData& data) {
    Selectable::OnPointerDown(data);
    grabOffset_ = {};
    // A press on the knob takes hold of it where it is; one on the track makes it jump.
    if (knob && RectContains(*knob, data.position, data.pressCamera)) {
        grabOffset_ = ScreenToLocal(*knob, data.position, data.pressCamera).value_or(Vector2(0));
    } else {
        OnDrag(data);
    }
}

void Slider::OnDrag(PointerData& data) {
    const Ref<LayoutRect> moved = knob ? knob : bar;
    if (data.button != MouseButton::Left || !AcceptsInput() || !moved) return;
    const LayoutRect& track = moved->Parent()->GetLayoutRect();
    // The press's camera, because `camera` changes with whatever is under the pointer now.
    const std::optional<Vector2> local = ScreenToLocal(track, data.position, data.pressCamera);
    if (!local) return;
    const int axis = Axis();
    // With the knob held 4 units from its origin on a track from 0 to 100, a pointer at 54 gives
    // 0.5, so the knob does not jump to the pointer.
    const float place =
        InverseLerp(track.GetRect().Min()[axis], track.GetRect().Max()[axis], (*local - grabOffset_)[axis]);
    SetNormalizedValue(IsReversed() ? 1 - place : place);
}

void Slider::OnMove(AxisData& data) {
    if (!AcceptsInput()) return;
    const float step = roundsValue ? 1 : (maxValue_ - minValue_) / 10;
    // Arrows across the axis give 0 and change nothing. When reversed, Right on a RightToLeft
    // slider takes a step off, which still moves the knob right.
    SetValue(value_ + data.vector[Axis()] * (IsReversed() ? -step : step));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueSilently(value_);
}

}  // namespace tarn
