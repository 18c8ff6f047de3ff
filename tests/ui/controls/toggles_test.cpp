/*
 * Builds small scenes from JSON text, clicks on them or calls their components, and checks which
 * objects are switched on afterwards. Switched turns a tree into one string of names in tree
 * order, so a single comparison also covers the objects that must stay off. Run lets time pass,
 * which takes a test beyond a click interval or to the end of an animation.
 */
#include "engine/ui/canvas/canvas_group.h"
#include "support/ui_test.h"
#include "ui/controls/toggles/select_scale_effect.h"
#include "ui/controls/toggles/tab_group.h"
#include "ui/controls/toggles/toggle_switches.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using TogglesTest = UiTest;

// The names of the descendants whose own switch is on.
std::string Switched(const SceneEntity& root) {
    std::string names;
    for (const Ref<Transform>& part : root.GetComponentsBelow<Transform>(true)) {
        // The search returns the root's own Transform too, hence the test on the owner. An object
        // that is on below a parent that is off still counts.
        if (&part->Owner() != &root.Owner() && part->Owner().IsSwitchedOn()) names += part->Name();
    }
    return names;
}

TEST_F(TogglesTest, AToggleShowsItsListsAndThePanelsOfItsSiblingIndex) {
    SceneObject& page = Show(R"({"name": "Page", "rect": {}, "children": [
        {"name": "Lists", "children": [{"name": "On"}, {"name": "Off"}, {"name": "More"}]},
        {"name": "Tab", "rect": {}, "components": {"Image": {}, "Toggle": {},
          "ToggleActiveCtrl": {"checkedList": ["@../Lists/On"], "uncheckList": ["@../Lists/Off"], "PanelRoot": ["@../Panels"]},
          "ToggleExpand": {"toggle": "@.", "checkedList": ["@../Lists/More"]}}},
        {"name": "Panels", "active": false,
         "children": [{"name": "A"}, {"name": "B", "active": false, "children": [{"name": "x"}, {"name": "y"}]}]}]})");
    Click(page.Child("Tab"));
    // Tab is child 1 of Page, so child 1 of Panels, B, is on and A is off. Inside B the same index
    // picks y over x.
    EXPECT_EQ(Switched(page), "ListsOnMoreTabPanelsBy");
    Click(page.Child("Tab"));
    // Switching off swaps On for Off and hides More, but the panels stay as they were.
    EXPECT_EQ(Switched(page), "ListsOffTabPanelsBy");

    Spawn<ToggleActiveCtrl>();
    EXPECT_TRUE(log.Has("Toggle Missing!"));
}

TEST_F(TogglesTest, TabsTakeOneClickInEachInterval) {
    auto& tabs = Show(R"({"name": "Tabs", "rect": {}, "components": {"ToggleCtrl": {"RefreshTime": 1}}})")
                     .Require<ToggleCtrl>();
    for (int i = 0; i < 3; ++i) {
        SceneObject& tab = Build(R"({"name": "Tab", "rect": {}, "children": [{"name": "*"}],
                                     "components": {"Image": {}, "ToggleBtn": {"selectObj": "@*"}}})",
                                 tabs.GetTransform());
        tab.SetName(std::to_string(i));
        tab.GetLayoutRect().SetAnchoredPosition({i * 150, 0});
    }
    std::vector<int> changes;
    tabs.TabChanged = [&](int tab) { changes.push_back(tab); };
    tabs.OnChangeTab(-1);
    EXPECT_EQ(Switched(tabs), "012");
    tabs.OnChangeTab(0);

    const auto clickLater = [&](std::string_view first, std::string_view second) {
        Run(1);
        Click(tabs.Child(first));
        Click(tabs.Child(second));
    };
    // The pause lets the interval of 1 run out, so the click on 2 counts and the one on 1 comes
    // too soon.
    clickLater("2", "1");
    // Tab 2 is already selected, so its click reports nothing, yet it still uses up the interval
    // and the click on 1 is ignored again.
    clickLater("2", "1");
    tabs.SetTabState(false);
    clickLater("1", "0");
    tabs.SetTabShow(7, false);
    EXPECT_THAT(changes, ElementsAre(0, 2));
    EXPECT_EQ(Switched(tabs), "012*");
}

TEST_F(TogglesTest, TheSelectEffectPlaysOnceAndCanBeUndone) {
    auto& effect = Show(R"({"name": "Effect", "active": false, "rect": {},
        "components": {"CanvasGroup": {}, "SelectScaleEffect": {"scaleObjectsAndActive": ["@."], "fadeObjects": ["@."],
                       "moveAnchorObjects": ["@Mark"], "desAnchor": [20, 0], "ActiveObjectsOnly": ["@Mark"]}},
        "children": [{"name": "Mark", "active": false, "rect": {}}]})")
                       .Require<SelectScaleEffect>();
    effect.Select(true);
    EXPECT_EQ(effect.Require<CanvasGroup>().Alpha(), 0);
    Run(0.4);
    // A second Select must not restart the effect, which would put the alpha back to 0.
    effect.Select(true);
    EXPECT_EQ(effect.Require<CanvasGroup>().Alpha(), 1);
    EXPECT_EQ(effect.GetTransform().LocalScale(), effect.scaleLarge);

    effect.Select(false);
    // Mark goes off at once, while the effect's own object stays on until its closing animation
    // has run.
    EXPECT_EQ(Switched(effect), "");
    EXPECT_TRUE(effect.Owner().IsSwitchedOn());
    Run(0.4);
    EXPECT_FALSE(effect.Owner().IsSwitchedOn());
    EXPECT_EQ(effect.Child("Mark").GetLayoutRect().AnchoredPosition(), Vector2(20, 0));
}

}  // namespace
}  // namespace tarn
