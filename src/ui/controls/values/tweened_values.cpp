/*
 * Plays a change from a start to an end on a label, a slider or an object's active state. The
 * label and the slider get their numbers from a tween that calls Show, which looks up the
 * component on first use; the active state switches at once.
 */
#include "ui/controls/values/tweened_values.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"

namespace tarn {

void TweenValue::Play(float endValue) {
    // Kept in the field, so the next automatic play also ends at this value.
    end = endValue;
    Show(start);
    Tweens::Between(this, start, end, duration, {this, &TweenValue::Show});
}

void TweenValue::OnEnable() {
    if (!autoPlay) return;
    if (wait <= 0) return Play(end);
    StartTask(PlayLater());
}

void TweenValue::OnDisable() {
    if (autoPlay) Show(start);
}

Task TweenValue::PlayLater() {
    // The label shows the start value during the wait, not its old text.
    Show(start);
    co_await Seconds(wait);
    Play(end);
}

void TweenValue::Show(float value) {
    if (!text) text = GetComponent<Text>();
    // With step on, 2.9 shows as 2.
    if (text) text->SetText(step ? std::to_string(TruncateToInt(value)) : Value(value).ToString());
}

void TweenSlider::Play(float endValue) {
    end = endValue;
    Tweens::Between(this, start, end, duration, {this, &TweenSlider::Show});
}

void TweenSlider::OnEnable() {
    if (autoPlay) Play(end);
}

void TweenSlider::OnDisable() {
    if (autoPlay) Show(start);
}

void TweenSlider::Show(float value) {
    if (!slider) slider = GetComponent<Slider>();
    if (slider) slider->SetValue(value);
}

void TweenActive::Play(bool active) {
    if (go) go->SetActive(active);
}

void TweenActive::OnEnable() {
    if (autoPlay) Play(end);
}

void TweenActive::OnDisable() {
    if (autoPlay) Play(start);
}

}  // namespace tarn
