/*
 * Describes the value widgets to the type registry, giving each its base type and the names of its
 * fields and methods. The names repeat the C++ members letter for letter, down to the capital in
 * Increase. Private members such as m_nUnit are not described.
 */
#include "ui/controls/values/types.h"

#include "engine/reflect/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "ui/controls/values/in_or_decrease_slider.h"
#include "ui/controls/values/isometry_slider.h"
#include "ui/controls/values/tweened_values.h"

namespace tarn {

void DescribeValueControlTypes(TypeRegistry& types) {
    // Play carries kBound, while the fields are given no flags of their own.
    types.Describe<TweenValue, Component>("TweenValue")
        .Field("step", &TweenValue::step)
        .Field("start", &TweenValue::start)
        .Field("end", &TweenValue::end)
        .Field("wait", &TweenValue::wait)
        .Field("duration", &TweenValue::duration)
        .Field("text", &TweenValue::text)
        .Field("autoPlay", &TweenValue::autoPlay)
        .Method("Play", &TweenValue::Play, kBound);
    // The class never reads step, but the field has to stay described because templates set it.
    types.Describe<TweenSlider, Component>("TweenSlider")
        .Field("step", &TweenSlider::step)
        .Field("start", &TweenSlider::start)
        .Field("end", &TweenSlider::end)
        .Field("duration", &TweenSlider::duration)
        .Field("slider", &TweenSlider::slider)
        .Field("autoPlay", &TweenSlider::autoPlay)
        .Method("Play", &TweenSlider::Play, kBound);
    // Here start and end are bools, where the two types above hold floats under the same names.
    types.Describe<TweenActive, Component>("TweenActive")
        .Field("go", &TweenActive::go)
        .Field("start", &TweenActive::start)
        .Field("end", &TweenActive::end)
        .Field("autoPlay", &TweenActive::autoPlay)
        .Method("Play", &TweenActive::Play, kBound);
    // The three events carry kBound without kStored, while the buttons and the slider carry both.
    types.Describe<InOrDecreaseSlider, Component>("InOrDecreaseSlider")
        .Field("decrease", &InOrDecreaseSlider::decrease, kStored | kBound)
        .Field("Increase", &InOrDecreaseSlider::Increase, kStored | kBound)
        .Field("slider", &InOrDecreaseSlider::slider, kStored | kBound)
        .Field("txtShow", &InOrDecreaseSlider::txtShow)
        .Field("actionCallback", &InOrDecreaseSlider::actionCallback, kBound)
        .Field("onIncrease", &InOrDecreaseSlider::onIncrease, kBound)
        .Field("onDecrease", &InOrDecreaseSlider::onDecrease, kBound)
        .Method("SetMinMaxValue", &InOrDecreaseSlider::SetMinMaxValue, kBound)
        .Method("SetValue", &InOrDecreaseSlider::SetValue, kBound)
        .Method("SetTextNum", &InOrDecreaseSlider::SetTextNum, kBound);
    // The thresholds in values must be ascending, since ShareOf takes the first one that is not
    // below the progress.
    types.Describe<IsometrySlider, Component>("IsometrySlider")
        .Field("slider", &IsometrySlider::slider)
        .Field("iMinValue", &IsometrySlider::iMinValue)
        .Field("space", &IsometrySlider::space)
        .Field("values", &IsometrySlider::values, kStored | kBound)
        .Method("SetValue", &IsometrySlider::SetValue, kBound);
    // Names IsometrySlider as its base, so only the field it adds is listed.
    types.Describe<IsometrySliderTest, IsometrySlider>("IsometrySliderTest")
        .Field("value", &IsometrySliderTest::value);
}

}  // namespace tarn
