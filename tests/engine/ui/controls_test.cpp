/*
 * Works the controls as a user would, with clicks, drags and keys, and compares what their
 * listeners heard. Toggles, slider parts and groups are wired in JSON through references to
 * parents and children. Sizes are read from the layout rects, which shows that the visible parts
 * follow the value or the parent.
 */
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/controls/aspect_fitter.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "support/ui_test.h"

namespace tarn {
namespace {

using namespace testing;
using ControlsTest = UiTest;

TEST_F(ControlsTest, AToggleGroupKeepsOneOn) {
    SceneObject& tabs = Show(R"({"name": "Tabs", "components": {"ToggleGroup": {}}, "children": [
        {"name": "A", "components": {"Image": {}, "Toggle": {"group": "@..", "isOn": true, "checkmark": "@Mark"}},
         "children": [{"name": "Mark", "components": {"Image": {}}}]},
        {"name": "B", "rect": {"anchoredPosition": [200, 0]}, "components": {"Image": {}, "Toggle": {"group": "@.."}}}]})");
    std::string heard;
    for (const Ref<Toggle>& toggle : tabs.GetComponentsBelow<Toggle>()) {
        // The Ref is captured by value, because the loop variable is gone when the listener runs.
        toggle->onValueChanged.AddListener(
            [&heard, toggle](bool on) { heard += toggle->Name() + (on ? "+" : "-"); });
    }

    Click(tabs.Child("B"));
    EXPECT_EQ(tabs.Child("A/Mark").Require<CanvasRenderer>().Alpha(), 0);
    // B is the last one on and must stay so. The click is still heard, as a second "B+"; once none
    // is allowed, the third click gives "B-".
    Click(tabs.Child("B"));
    tabs.Require<ToggleGroup>().allowsNone = true;
    Click(tabs.Child("B"));
    EXPECT_EQ(heard, "A-B+B+B-");
    EXPECT_FALSE(tabs.Require<ToggleGroup>().ActiveToggle());
}

TEST_F(ControlsTest, ASliderFollowsThePointerTheKeysAndItsLimits) {
    SceneObject& object = Show(R"({"name": "Slider", "rect": {"anchor": [0, 0], "sizeDelta": [200, 20]},
        "components": {"Image": {}, "Slider": {"bar": "@Fill", "knob": "@Handle", "roundsValue": true,
                                               "maxValue": 20, "value": 5}},
        "children": [{"name": "Fill", "rect": {"sizeDelta": [0, 0]}}, {"name": "Handle", "rect": {"sizeDelta": [20, 0]}}]})");
    auto& slider = object.Require<Slider>();
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float value) { values.push_back(value); });
    // A copy carries the current value with it.
    EXPECT_EQ(Instantiate(object).Require<Slider>().GetValue(), 5);

    // The value 5 of 20 puts the handle at x = 50, reaching from 40 to 60. Gripping it at 58 must
    // not make it jump, so no value is heard.
    Click({58, 10});  // on the handle, off its centre
    // 152 / 200 * 20 = 15.2, which is rounded to 15 and makes the fill 150 wide.
    Click({152, 10});
    EXPECT_EQ(object.Child("Fill").GetLayoutRect().Size(), Vector2(150, 20));
    // Far past the end, so the value stops at 20. The key then takes one whole step back.
    Drag({150, 10}, {900, 300}, 1);
    Press("Left");
    // A lower limit pulls the value of 19 down to 10 and reports it. NAN must not stick, and ends
    // as 0.
    slider.SetMaxValue(10);
    slider.SetValue(NAN);
    EXPECT_THAT(values, ElementsAre(15, 20, 19, 10, 0));
}

TEST_F(ControlsTest, AnAspectFitterFollowsItsParent) {
    SceneObject& parent = Show(
        R"({"name": "Parent", "rect": {}, "children": [{"name": "Film", "rect": {}, "components": {"AspectFitter": {"ratio": 2}}}]})");
    const LayoutRect& film = parent.Child("Film").GetLayoutRect();
    // At ratio 2 the largest film inside 100 by 100 is 100 by 50.
    EXPECT_EQ(film.Size(), Vector2(100, 50));
    parent.GetLayoutRect().SetSizeDelta({400, 100});
    // Read without a step in between, so the change of the parent must take effect at once. The
    // height of 100 now sets the limit.
    EXPECT_EQ(film.Size(), Vector2(200, 100));
    film.Require<AspectFitter>().SetMode(AspectMode::CoverParent);
    // Covering takes the full width of 400, and the height of 200 sticks out of the parent.
    EXPECT_EQ(film.Size(), Vector2(400, 200));
}

}  // namespace
}  // namespace tarn
