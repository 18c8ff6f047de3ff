#pragma once

#include "engine/reflect/scene_event.h"
#include "engine/scene/layout_rect.h"
#include "engine/ui/controls/selectable.h"

namespace tarn {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between two limits. Its bar and knob are anchored within their parents to show it; a bar that
// is a filled image gets a fill amount instead.
class Slider : public Selectable,
               public InitializePotentialDragHandler,
               public DragHandler,
               public MoveHandler {
public:
    // The value is clamped, and rounded with `roundsValue`; onValueChanged is raised when it is then
    // another. A new limit applies to the value in the same way.
    float GetValue() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueSilently(float value) { Set(value, false); }
    float MinValue() const { return minValue_; }
    void SetMinValue(float limit);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float limit);
    // From 0 to 1.
    float NormalizedValue() const { return InverseLerp(minValue_, maxValue_, value_); }
    void SetNormalizedValue(float share) { SetValue(Lerp(minValue_, maxValue_, share)); }

    void OnPointerDown(PointerData& data) override;
    void OnInitializePotentialDrag(PointerData& data) override { data.waitsForThreshold = false; }
    void OnDrag(PointerData& data) override;
    void OnMove(AxisData& data) override;

    Ref<LayoutRect> bar, knob;  // either may be empty
    SliderDirection direction = SliderDirection::LeftToRight;
    bool roundsValue = false;
    SceneEvent<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void ShowValue();
    int Axis() const { return direction >= SliderDirection::BottomToTop; }
    bool IsReversed() const;

    float value_ = 0, minValue_ = 0, maxValue_ = 1;
    Vector2 grabOffset_;
};

}  // namespace tarn
