/*
 * Exercises small components attached to interface objects: click and press feedback, panels that
 * keep clear of notches, scaling to a reference size, markers over world objects, kept references
 * and a count-up animation. A test builds objects from JSON, sets the screen, orientation or side
 * widths where they matter, lets frames or seconds pass and reads positions, scales or texts. The
 * global screen state is set before the step or call that makes a component read it.
 */
#include <fmt/core.h>

#include "engine/assets/builtin_resources.h"
#include "engine/base/application.h"
#include "engine/base/task.h"
#include "engine/host/orientation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "platform/window/sdk_helper.h"
#include "support/ui_test.h"
#include "ui/controls/behaviours/power_promote_ani.h"
#include "ui/controls/behaviours/reference_ui.h"
#include "ui/controls/behaviours/screen_fitting.h"
#include "ui/controls/behaviours/ui_follow_3d.h"

namespace tarn {
namespace {

using BehavioursTest = UiTest;

TEST_F(BehavioursTest, EveryClickPlaysAnEffectThatGoesAwayByItself) {
    BuiltinResources::Add("A/Effect/UI/ui_anniudianji_lan.template.json", R"({"name": "Spark"})");
    SceneObject& button =
        Show(R"({"name": "B", "rect": {}, "components": {"Image": {}, "ButtonClickEffect": {}}})");
    Click(button);
    // Two clicks in a row must give two effects side by side, which is why the child at index 1 is
    // looked up.
    Click(button);
    EXPECT_TRUE(button.GetTransform().GetChild(1).Owner().IsActive());
    Run(2.1);
    EXPECT_EQ(button.GetTransform().ChildCount(), 0);
}

TEST_F(BehavioursTest, OnlyAnInteractableButtonShrinksWhilePressed) {
    SceneObject& button = Show(
        R"({"name": "B", "rect": {}, "components": {"Image": {}, "Button": {}, "ButtonPressScale": {}}})");
    // The expected scale also picks the case: below 1 the button is interactable, at 1 it is not.
    // The second round at 0.9 shows that the press starts from the restored size, as a shrink on
    // top of the last one would give 0.81.
    for (const float pressed : {0.9f, 0.9f, 1.0f}) {
        button.Require<Button>().SetInteractable(pressed < 1);
        MouseDown({640, 360});
        Run(0.1);
        EXPECT_EQ(button.GetTransform().LocalScale(), Vector3(pressed));
        MouseUp();
        Run(0.1);
        EXPECT_EQ(button.GetTransform().LocalScale(), Vector3(1));
    }
}

TEST_F(BehavioursTest, TheMarginGoesToTheCamerasSide) {
    // Returns the panel's left and right offsets after the component has had a frame. A new panel
    // is made for each call, so no margin applied earlier is measured again.
    const auto offsets = [&](ScreenOrientation orientation, float inset) {
        Orientation() = orientation;
        SceneObject& panel =
            Show(fmt::format(R"({{"name": "P", "rect": {{"stretch": [{}, 0, 0, 0]}}}})", inset));
        panel.AddComponent<AutoAdptiveUI>();
        Step();
        return Vector2(panel.GetLayoutRect().OffsetMin().x, panel.GetLayoutRect().OffsetMax().x);
    };
    EXPECT_EQ(offsets(ScreenOrientation::LandscapeLeft, 0), Vector2(80, 0));
    EXPECT_EQ(offsets(ScreenOrientation::LandscapeRight, 0), Vector2(0, -80));
    // The inset of 100 is shared out anew: 80 go to the camera's side and the remaining 20 to the
    // other. Without an inset the other side stays at 0 instead of going negative.
    EXPECT_EQ(offsets(ScreenOrientation::LandscapeLeft, 100), Vector2(80, -20));
    EXPECT_EQ(offsets(ScreenOrientation::LandscapeRight, 100), Vector2(20, -80));
}

TEST_F(BehavioursTest, APanelMovesClearOfNotchAndSideBars) {
    auto& panel =
        Show(R"({"name": "P", "rect": {"anchoredPosition": [5, 7]}, "components": {"ScreenUIAdaptive": {}}})")
            .Require<ScreenUIAdaptive>();
    using enum UIDirection;
    // With a notch of 40 and bars of 100, WX moves by the larger of the two and Right_WX by what
    // the bars exceed the notch, 100 - 40 = 60. With bars of 30 these become 40 and 0.
    const std::tuple<UIDirection, int, float> cases[] = {{Left, 100, 40}, {Right, 100, -40},
                                                         {WX, 100, -100}, {Right_WX, 100, -60},
                                                         {WX, 30, -40},   {Right_WX, 30, 0}};
    for (const auto& [direction, bars, shift] : cases) {
        SDK::SDKHelper::Widths() = {40, bars};
        panel._direction = direction;
        panel.OnScreenRotate();
        // One panel serves all six cases, so the shift has to be taken from the starting position
        // (5, 7) and not from where the last case left it.
        EXPECT_EQ(panel.GetLayoutRect().AnchoredPosition(), Vector2(5 + shift, 7));
    }
}

TEST_F(BehavioursTest, ALowWideRectangleIsScaledToItsReference) {
    // At height 1000 the rectangle takes the reference width and the scale 1000 / 1080. At 1075,
    // just under the reference height, it keeps its width of 2400 and its scale of 1.
    for (const auto& [height, width, scale] :
         {std::array{1000.0f, 1920.0f, 1000.0f / 1080}, {1075, 2400, 1}}) {
        LayoutRect& rect = Show(R"({"name": "P", "rect": {}})").GetLayoutRect();
        rect.SetSizeDelta({2400, height});
        // The reference is set after the component is added but before the step, in which the
        // rectangle is fitted.
        rect.Owner().AddComponent<RectTransformAutoScale>().rectPerfect = {1920, 1080};
        Step();
        EXPECT_EQ(rect.Size().x, width);
        EXPECT_EQ(rect.LocalScale(), Vector3(scale));
    }
}

// The ship is 2 units right and 1 up of the view's centre, which is 5.4 units high: at 1080 pixels that is
// (200, 100), and on a canvas of another height proportionally less or more.
TEST_F(BehavioursTest, AMarkerStaysOverItsWorldObjectOnAnyScreen) {
    // Expand takes the smaller of the two ratios to the reference size. For 2400 by 1080 against
    // 1280 by 720 these are 1.875 and 1.5, so the canvas is 720 high and 200 pixels become 200 /
    // 1.5 = 133.33 units.
    const std::tuple<ScreenInfo, const char*, Vector2> cases[] = {
        {{1920, 1080}, R"({"scaling": "Constant"})", {200, 100}},
        {{1280, 720}, R"({"scaling": "Constant"})", {133.33f, 66.67f}},
        {{1280, 720}, R"({"scaling": "Expand", "referenceSize": [1920, 1080]})", {200, 100}},
        {{2400, 1080}, R"({"scaling": "Expand", "referenceSize": [1280, 720]})", {133.33f, 66.67f}},
    };
    for (const auto& [screen, scaler, expected] : cases) {
        SCOPED_TRACE(scaler);
        Screen() = screen;
        SceneObject& root = Build(fmt::format(R"({{"name": "UIRoot", "children": [
            {{"name": "Eye", "components": {{"Camera": {{"orthographic": true, "orthographicSize": 5.4}}}}}},
            {{"name": "Ship", "transform": {{"position": [2, 1, 10]}}}},
            {{"name": "UIPanel", "rect": {{}}, "components": {{"Canvas": {{"mode": "Camera", "camera": "@../Eye"}},
                "CanvasScaler": {}, "UIFollow3D": {{"obj": "@../Ship", "ui": "@Mark", "enable": true,
                "mainCamera": "@../Eye", "uiCamera": "@../Eye"}}}},
             "children": [{{"name": "Mark", "rect": {{}}}}]}}]}})",
                                              scaler));
        Step(2);
        EXPECT_LT(glm::distance(root.Child("UIPanel/Mark").GetLayoutRect().AnchoredPosition(), expected),
                  0.1f);
        // The root goes at once, so that its camera and canvas are not there when the next case
        // changes the screen and builds its own.
        DestroyAtOnce(root);
    }
}

// The ship is taken by value because a coroutine copies its parameters into its own frame; a
// reference could dangle after the first suspension. Waiting for a frame first puts the move
// inside the step under test.
Task SailOneUnitRight(Ref<SceneObject> ship) {
    co_await NextFrame();
    ship->GetTransform().SetPosition(ship->GetTransform().Position() + Vector3(1, 0, 0));
}

// What the frame calls and the tasks move, the marker follows in the same frame, and is drawn over it.
TEST_F(BehavioursTest, AMarkerFollowsWhatMovedEarlierInItsFrame) {
    Screen() = {1920, 1080};
    SceneObject& root = Build(R"({"name": "UIRoot", "children": [
        {"name": "Eye", "components": {"Camera": {"orthographic": true, "orthographicSize": 5.4}}},
        {"name": "Ship", "transform": {"position": [2, 1, 10]}},
        {"name": "UIPanel", "rect": {}, "components": {"Canvas": {"mode": "Camera", "camera": "@../Eye"},
            "CanvasScaler": {"scaling": "Constant"}, "UIFollow3D": {"obj": "@../Ship", "ui": "@Mark", "enable": true,
            "mainCamera": "@../Eye", "uiCamera": "@../Eye"}},
         "children": [{"name": "Mark", "rect": {}}]}]})");
    Step(2);
    const LayoutRect& mark = root.Child("UIPanel/Mark").GetLayoutRect();
    EXPECT_LT(glm::distance(mark.AnchoredPosition(), Vector2(200, 100)), 0.1f);

    root.Child("UIPanel").Require<UIFollow3D>().StartTask(SailOneUnitRight(root.Child("Ship")));
    Step();
    // One unit is 100 pixels here, so the mark goes from 200 to 300. With a single step, a marker
    // placed before the tasks ran would still be at 200.
    EXPECT_LT(glm::distance(mark.AnchoredPosition(), Vector2(300, 100)), 0.1f);
}

TEST_F(BehavioursTest, AKeptObjectOutlivesItsSceneWithItsReferences) {
    const Ref<SceneObject> kept = Build(R"({"name": "Kept", "children": [{"name": "Part"}],
        "components": {"KeepOnSceneLoad": {},
                       "ReferenceUI": {"data": [["part", "@Part"]], "referenceComponentsDic": {"part": "@Part"}}}})");
    Step();
    // Loading in Single mode puts the new scene in place of the old one, so what is read
    // afterwards belongs to an object that was carried over.
    GetWorld().Load(GetWorld().CreateScene("Next"), SceneMode::Single);
    Step();
    // Comparing addresses shows that the list and the dictionary still point to the very child
    // that was kept, not to a copy or to nothing.
    EXPECT_EQ(kept->Require<ReferenceUI>().data.at(0).data.Get(), &kept->Child("Part"));
    EXPECT_EQ(kept->Require<ReferenceUI>().referenceComponentsDic.at("part").Get(), &kept->Child("Part"));
}

TEST_F(BehavioursTest, APromotionCountsUpAndClosesItsWindow) {
    SceneObject& window = Show(R"({"name": "Window", "rect": {}, "children": [
        {"name": "Panel", "rect": {}, "components": {"CanvasGroup": {}}, "children": [
          {"name": "Power", "rect": {}, "components": {"Text": {}, "PowerPromoteAni": {}}, "children": [
            {"name": "0"}, {"name": "1", "rect": {}, "components": {"Text": {"text": "+"}}},
            {"name": "2"}, {"name": "3", "rect": {}, "components": {"Text": {"text": "100"}}}]}]}]})");
    auto& power = window.Child("Panel/Power").Require<PowerPromoteAni>();
    // The step is 103 / 4 = 25 in whole numbers, giving 125, 150 and 175; the fourth step goes
    // straight to the target 203 instead of 200. The task runs up to its first wait at once, so
    // 100 is already shown before the first frame.
    power.StartTask(power.IPromoteAni(100, 203, 4));

    std::vector<std::string> shown;
    for (int frame = 0; frame < 90; ++frame) {
        const std::string text = power.Require<Text>().GetText();
        // Only changes are recorded, so the test does not depend on how many frames a number stays
        // up.
        if (shown.empty() || text != shown.back()) shown.push_back(text);
        Step();
    }
    EXPECT_THAT(shown, testing::ElementsAre("100", "125", "150", "175", "203", ""));
    EXPECT_EQ(power.Child("3").Require<Text>().GetText(), "");
    EXPECT_EQ(window.Child("Panel").GetTransform().LocalPosition(), Vector3(0));
    EXPECT_FALSE(window.IsSwitchedOn());
}

}  // namespace
}  // namespace tarn
