/*
 * Drives controls that display a value: a counting text, a slider and an object tied to a panel, a
 * stepper with two buttons, and a slider with uneven thresholds. Each test builds its control from
 * JSON, lets time pass or sets and clicks values, and then reads the result from the text or the
 * slider.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "support/ui_test.h"
#include "ui/controls/values/in_or_decrease_slider.h"
#include "ui/controls/values/isometry_slider.h"
#include "ui/controls/values/tweened_values.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using ValueControlsTest = UiTest;

TEST_F(ValueControlsTest, ANumberWaitsThenCountsInWholeStepsAndResetsWhenHidden) {
    auto& label =
        Show(
            R"({"name": "N", "rect": {}, "components": {"Text": {}, "TweenValue": {"wait": 0.5, "duration": 1}}})")
            .Require<Text>();
    // This ends inside the wait of 0.5, so the first text noted is the one shown before counting
    // starts.
    Run(0.4);
    std::vector<std::string> shown{label.GetText()};
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        // Only changes are noted, so a skipped number, a fraction or a step back would show up in
        // the list.
        if (label.GetText() != shown.back()) shown.push_back(label.GetText());
    }
    EXPECT_THAT(shown, ElementsAre("0", "1", "2", "3", "4", "5"));

    label.Require<TweenValue>().step = false;
    label.Require<TweenValue>().Play(2.5f);
    // The time covers the duration of 1 but not the wait of 0.5 as well, so Play has to start
    // counting at once.
    Run(1.1);
    EXPECT_EQ(label.GetText(), "2.5");
    label.Owner().SetActive(false);
    EXPECT_EQ(label.GetText(), "0");
}

TEST_F(ValueControlsTest, ASliderAndAnObjectFollowTheirPanel) {
    SceneObject& panel = Show(R"({"name": "Panel", "rect": {},
        "components": {"Slider": {}, "TweenSlider": {"end": 0.75}, "TweenActive": {"go": "@Glow"}},
        "children": [{"name": "Glow", "active": false}]})");
    Run(0.3);
    EXPECT_EQ(panel.Require<Slider>().GetValue(), 0.75f);
    EXPECT_TRUE(panel.Child("Glow").IsSwitchedOn());

    // Switching off the component alone is enough for a reset. The panel stays active, and no
    // frame runs before the checks.
    panel.Require<TweenSlider>().SetEnabled(false);
    panel.Require<TweenActive>().SetEnabled(false);
    EXPECT_EQ(panel.Require<Slider>().GetValue(), 0);
    EXPECT_FALSE(panel.Child("Glow").IsSwitchedOn());
}

TEST_F(ValueControlsTest, PlusAndMinusStepWithinTheRange) {
    auto& stepper = Show(R"({"name": "Stepper", "rect": {},
        "components": {"Slider": {}, "Text": {},
                       "InOrDecreaseSlider": {"slider": "@.", "txtShow": "@.", "Increase": "@Plus", "decrease": "@Minus"}},
        "children": [{"name": "Plus", "rect": {"anchoredPosition": [200, 0]}, "components": {"Image": {}, "Button": {}}},
                     {"name": "Minus", "rect": {"anchoredPosition": [-200, 0]}, "components": {"Image": {}, "Button": {}}}]})")
                        .Require<InOrDecreaseSlider>();
    // The range comes first so that 9 lies within it when it is set.
    stepper.SetMinMaxValue(1, 10);
    stepper.SetValue(9);
    EXPECT_EQ(stepper.txtShow->GetText(), "9/10");

    std::vector<int> values;
    int pluses = 0;
    stepper.actionCallback.AddListener([&](int value) { values.push_back(value); });
    stepper.onIncrease = [&] { ++pluses; };
    stepper.SetTextNum("{0} of {1}");
    // From 9 the first plus gives 10. The second is stopped at the maximum and reports no value,
    // though onIncrease still runs. The minus then gives 9.
    for (const Ref<Button>& button : {stepper.Increase, stepper.Increase, stepper.decrease}) Click(*button);
    EXPECT_THAT(values, ElementsAre(10, 9));
    EXPECT_EQ(pluses, 2);
    EXPECT_EQ(stepper.txtShow->GetText(), "9 of 10");
}

TEST_F(ValueControlsTest, UnevenThresholdsLieAtEqualSteps) {
    auto& track = Show(R"({"name": "Track", "rect": {}, "components": {"Slider": {"maxValue": 10000},
        "IsometrySlider": {"slider": "@.", "iMinValue": 0.25, "space": 0.25, "values": [10, 100, 1000]}}})")
                      .Require<IsometrySlider>();
    // The thresholds 10, 100 and 1000 lie at 2500, 5000 and 7500 of 10000, with straight lines
    // between them. So 550, halfway from 100 to 1000, gives 6250, and 5500, halfway from 1000 to
    // 10000, gives 8750. Anything above stays at the slider's end.
    const std::pair<float, float> cases[] = {{5, 1250},   {10, 2500},   {100, 5000},
                                             {550, 6250}, {5500, 8750}, {20000, 10000}};
    for (const auto& [progress, value] : cases) {
        track.SetValue(progress);
        EXPECT_FLOAT_EQ(track.slider->GetValue(), value) << progress;
    }
}

}  // namespace
}  // namespace tarn
