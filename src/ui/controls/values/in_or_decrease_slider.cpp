/*
 * Keeps a whole number in step between a slider, two buttons and a label. A button's step moves
 * the slider, and the slider's change event brings the value back through Refresh, which stores
 * it, writes the label and runs actionCallback.
 */
#include "ui/controls/values/in_or_decrease_slider.h"

#include "engine/base/strings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"

namespace tarn {

void InOrDecreaseSlider::SetMinMaxValue(int min, int max) {
    m_nMin = min;
    m_nMax = max;
    Required(slider, "slider").SetMinValue(static_cast<float>(min));
    slider->SetMaxValue(static_cast<float>(max));
}

void InOrDecreaseSlider::SetValue(int value) {
    // Refresh comes first, so the label and the callback follow even if the slider raises no event
    // for this value.
    Refresh(value);
    MoveSlider(value);
}

void InOrDecreaseSlider::OnStart() {
    if (decrease) decrease->onClick.AddListener({this, &InOrDecreaseSlider::StepDown});
    if (Increase) Increase->onClick.AddListener({this, &InOrDecreaseSlider::StepUp});
    Required(slider, "slider").onValueChanged.AddListener({this, [this](float value) {
                                                               Refresh(TruncateToInt(value));
                                                           }});
}

void InOrDecreaseSlider::OnDestroy() {
    if (decrease) decrease->onClick.RemoveAllListeners();
    if (Increase) Increase->onClick.RemoveAllListeners();
    if (slider) slider->onValueChanged.RemoveAllListeners();
}

void InOrDecreaseSlider::Refresh(int value) {
    m_nValue = value;
    if (txtShow) {
        if (m_strFormat.empty()) m_strFormat = "{0}/{1}";
        txtShow->SetText(FillSlots(m_strFormat, {std::to_string(m_nValue), std::to_string(m_nMax)}));
    }
    actionCallback(m_nValue);
}

void InOrDecreaseSlider::StepUp() {
    onIncrease();
    // The sum is taken in double because an int addition could overflow. At a value and a maximum
    // of 10, the 11 is cut back to 10.
    MoveSlider(std::min(m_nMax, TruncateToInt(double(m_nValue) + m_nUnit)));
}

void InOrDecreaseSlider::StepDown() {
    onDecrease();
    MoveSlider(std::max(m_nMin, TruncateToInt(double(m_nValue) - m_nUnit)));
}

void InOrDecreaseSlider::MoveSlider(int value) {
    m_nValue = value;
    // A callback that has just run may have destroyed the component.
    if (IsAlive()) Required(slider, "slider").SetValue(static_cast<float>(value));
}

}  // namespace tarn
