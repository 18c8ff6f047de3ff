/*
 * Plays pointer input to scroll views, a dropdown and an event trigger, and checks where their
 * content, choice or calls end up. Motion goes on after the input, so the scrolling tests let time
 * run before they read the final offset. Listeners collect the reported values in order, which
 * also shows the reports that must not come.
 */
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/event_trigger.h"
#include "engine/ui/widgets/scroll_view.h"
#include "support/ui_test.h"

namespace tarn {
namespace {

using testing::ElementsAre;

// The content hangs from the view's top edge and is 2400 high in a view of 400, so the offset runs
// from 0 at the top to 2000 at the end.
class ScrollViewTest : public UiTest {
protected:
    float Offset() const { return view.content->AnchoredPosition().y; }

    ScrollView& view = Show(R"({"name": "View", "rect": {"anchor": [0, 0], "sizeDelta": [200, 400]},
        "components": {"Image": {}, "ScrollView": {"content": "@Content", "horizontal": false}},
        "children": [{"name": "Content", "rect": {"anchor": [0, 1], "sizeDelta": [500, 2400]}}]})")
                           .Require<ScrollView>();
};

TEST_F(ScrollViewTest, FollowsADragOnItsAxisAndCoastsToRest) {
    Drag({100, 50}, {20, 250});
    const float released = Offset();
    // The pointer rises by 200, of which the drag threshold may swallow a little. The 80 sideways
    // are ignored, as the last line checks.
    EXPECT_GE(released, 180);
    Run(5);
    EXPECT_GT(Offset(), released + 100);
    // Coasting must end in a velocity of exactly zero, not a very small one.
    EXPECT_EQ(view.velocity, Vector2(0));
    EXPECT_EQ(view.content->AnchoredPosition().x, 0);
}

TEST_F(ScrollViewTest, AnElasticEndGivesWayAndSpringsBackWhereAFirmOneHolds) {
    const auto pull = [&] {
        MouseDown({100, 380});
        // The short first move gets the drag past its threshold, and the second then pulls by 200.
        MouseTo({100, 360});
        MouseTo({100, 160});
    };
    pull();
    // Read while the button is still held: the content follows the pull past its top end, but by
    // less than half.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-40), testing::Gt(-100)));
    EXPECT_GT(view.NormalizedPosition().y, 1);
    MouseUp();
    Run(1.5);
    EXPECT_EQ(Offset(), 0);

    view.ends = ScrollEnds::Firm;
    pull();
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, ReportsOnlyChangesAndKeepsShrinkingContentInView) {
    std::vector<float> reports;
    view.onValueChanged.AddListener([&](Vector2 position) { reports.push_back(position.y); });
    view.wheelStep = 500;
    TurnWheel({100, 100}, {0, -1});
    Step(5);
    view.SetNormalizedPosition({0, 0});
    Step(5);
    // The position is 1 at the top and 0 at the end. One wheel step moves 500 of 2000, which gives
    // 0.75. The idle steps in between report nothing.
    EXPECT_THAT(reports, ElementsAre(0.75f, 0));

    // Content shorter than the view has nowhere to scroll and returns to the top.
    view.content->SetSize(1, 100);
    Run(2);
    EXPECT_EQ(Offset(), 0);
}

using WidgetTest = UiTest;

TEST_F(WidgetTest, ADropdownOpensInsideTheScreenAndTakesTheClickedRow) {
    auto& dropdown = Show(R"({"name": "Pick", "rect": {"anchor": [0.5, 0], "sizeDelta": [200, 40]},
        "components": {"Image": {},
                       "Dropdown": {"caption": "@Caption", "listTemplate": "@Template", "options": ["a", "b", "c"]}},
        "children": [
          {"name": "Caption", "rect": {"stretch": [0, 0, 0, 0]}, "components": {"Text": {}}},
          {"name": "Template", "active": false,
           "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 300]},
           "children": [{"name": "Row", "rect": {"anchor": [0.5, 1], "sizeDelta": [200, 30]},
                         "components": {"Text": {}, "Toggle": {}}}]}]})")
                         .Require<Dropdown>();
    std::vector<int> chosen;
    dropdown.onValueChanged.AddListener([&](int value) { chosen.push_back(value); });

    Click(dropdown);
    // The template hangs below the control, which sits on the screen's lower edge, so the list
    // opens above it instead. Its three rows of 30 then cover 40 to 130, and 55 lies in the
    // lowest, "c".
    Click({640, 55});
    EXPECT_EQ(dropdown.caption->GetText(), "c");
    EXPECT_FALSE(dropdown.IsOpen());

    Click(dropdown);
    EXPECT_TRUE(dropdown.IsOpen());
    Click({50, 600});
    EXPECT_FALSE(dropdown.IsOpen());
    // The click outside closed the list without choosing, so the one report is index 2.
    EXPECT_THAT(chosen, ElementsAre(2));
}

TEST_F(WidgetTest, AnEventTriggerCallsTheEntriesAndListenersOfThatEventOnly) {
    SceneObject& pad = Show(R"({"name": "Pad", "rect": {},
        "components": {"Image": {}, "EventTrigger": {"entries": [["Drag", "@Other:ScrollView", "Halt"]]}},
        "children": [{"name": "Other", "rect": {}, "components": {"ScrollView": {}}}]})");
    // Sets the velocity and keeps a reference to it, so the effect of Halt can be seen later.
    Vector2& velocity = pad.Child("Other").Require<ScrollView>().velocity = Vector2(1);
    int clicks = 0;
    pad.Require<EventTrigger>().AddListener(UiEventKind::PointerClick, [&](EventData&) { ++clicks; });

    Click(pad);
    // The click reaches the listener but not the entry, which is bound to Drag. The drag below
    // does the reverse.
    EXPECT_EQ(velocity, Vector2(1));
    Drag({640, 360}, {900, 360});
    EXPECT_EQ(velocity, Vector2(0));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tarn
