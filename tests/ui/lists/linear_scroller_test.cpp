/*
 * Tests a carousel that snaps to one item, zooms it and, unless told otherwise, loops round. The
 * fixture records each reported index and counts the ends of scrolling. Fill supplies entries and
 * then clears both records, so a test sees only what its own drags, clicks and jumps cause.
 * Positions are measured from the viewport's centre, where the current item sits.
 */
#include "ui/lists/scroller/linear_scroller.h"

#include "support/ui_test.h"

namespace tarn::LinearScroller {
namespace {

using testing::ElementsAre;

// Ten items, 100 apart, in a viewport of 400 x 200 around the screen's centre.
class LinearScrollerTest : public UiTest {
protected:
    LinearScrollerTest() {
        scroller.OnValueChanged().AddListener([this](int index) { reported.push_back(index); });
        scroller.onScrollEnd = [this] { ++ends; };
    }

    void Fill(int count = 10) {
        std::vector<Value> entries;
        for (int i = 0; i < count; ++i) entries.emplace_back(i);
        scroller.SetItems(entries,
                          [](auto entry, Ref<SceneObject> item) { item->SetName(entry->data.ToString()); });
        reported.clear();
        ends = 0;
    }
    LayoutRect& Shown(int entry) { return scroller.GetItem(entry)->item->GetLayoutRect(); }
    size_t ShownCount() const { return scroller.GetComponentsBelow<LinearScrollerBehaviour>().size(); }

    LinearScroller& scroller = Show(R"({"name": "Carousel", "rect": {"sizeDelta": [400, 200]},
        "components": {"Image": {}, "LinearScroller.LinearScroller": {"_prefab": "@Item", "_spacing": 100}},
        "children": [{"name": "Item", "active": false, "rect": {"sizeDelta": [60, 60]}, "components": {"Image": {}}}]})")
                                   .Require<LinearScroller>();
    std::vector<int> reported;
    int ends = 0;
};

TEST_F(LinearScrollerTest, ADragAcrossTheSeamSnapsToTheNearestItemAndZoomsIt) {
    Fill();
    // A pull of 130 to the right is 1.3 places back from item 0, and the nearest place is -1,
    // which is item 9. It is reported before the snap has ended.
    Drag({600, 360}, {730, 360}, 26);
    EXPECT_THAT(reported, ElementsAre(9));
    EXPECT_EQ(ends, 0);
    Run(0.5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(scroller.CurrentItem()->data, Value(9));
    EXPECT_NEAR(Shown(9).AnchoredPosition().x, 0, 0.01f);
    EXPECT_NEAR(Shown(9).LocalScale().x, 1.5f, 0.01f);
    EXPECT_NEAR(Shown(0).AnchoredPosition().x, 100, 0.01f);
    EXPECT_EQ(Shown(0).LocalScale().x, 1);
    // A viewport of 400 with items 100 apart needs four, and one more for the parts at the edges.
    EXPECT_EQ(ShownCount(), 5u);
}

TEST_F(LinearScrollerTest, AClickScrollsToTheItemTheShorterWayRound) {
    Fill();
    scroller.JumpTo(9);
    Click(Shown(1));
    Step(3);
    // From 9 the way to 1 is two places on across the seam or eight back. Item 0 starts at x 100,
    // and moving left shows that the short way was taken.
    EXPECT_LT(Shown(0).AnchoredPosition().x, 100);
    Run(0.5);
    EXPECT_EQ(scroller.CurrentIndex(), 1);
}

TEST_F(LinearScrollerTest, WithoutLoopingItSnapsBackToItsEnds) {
    scroller._loop = false;
    Fill(3);
    // 700 is seven places, far past either end of three items.
    Drag({800, 360}, {100, 360});
    Run(0.5);
    Drag({500, 360}, {1200, 360});
    EXPECT_THAT(reported, ElementsAre(2, 0));
}

TEST_F(LinearScrollerTest, ReversedItReportsPlacesAndInactiveItJumps) {
    scroller._reverse = true;
    Fill();
    scroller.Owner().SetActive(false);
    scroller.ScrollTo(0);
    // In reverse, entry 0 is at place 9 of ten, and the place is what gets reported. No frame runs
    // before these checks.
    EXPECT_THAT(reported, ElementsAre(9));
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(Shown(0).AnchoredPosition().x, 0, 0.01f);
}

TEST_F(LinearScrollerTest, AZoomedItemKeepsItsAlignedEdge) {
    scroller._alignment = TextAlignment::Top;
    scroller._padding.top = 10;
    Fill();
    // The top edge is at 100 - 10 = 90. An item 60 high has its centre 30 below that, and the
    // current one, zoomed to 90, has it 45 below.
    EXPECT_EQ(Shown(1).AnchoredPosition(), Vector2(100, 60));
    EXPECT_EQ(Shown(0).AnchoredPosition(), Vector2(0, 45));
}

TEST_F(LinearScrollerTest, AnEmptyListShowsNothingAndCanBeFilledAgain) {
    Fill();
    scroller.RemoveAllItems();
    EXPECT_EQ(ends, 1);
    Drag({800, 360}, {500, 360});
    Run(0.5);
    EXPECT_EQ(ShownCount(), 0u);
    EXPECT_FALSE(scroller.CurrentItem());

    Fill(1);
    // Looping repeats the single entry in all five cells.
    EXPECT_EQ(ShownCount(), 5u);
    EXPECT_THROW(scroller.GetItem(-1), Error);
    scroller.RemoveItem(0);
    // Unlike RemoveAllItems, removing the last entry leaves the cells on show, though there is no
    // current item any more.
    EXPECT_EQ(ShownCount(), 5u);
    Drag({800, 360}, {500, 360});
    EXPECT_FALSE(scroller.CurrentItem());
}

TEST_F(LinearScrollerTest, AJumpFromACallbackOfTheFirstStepEndsTheSnap) {
    Fill();
    bool jumped = false;
    scroller.GetItem(0)->SetChangeScales([&](auto, auto) {
        // The jump may change scales too, so the flag lets it happen only once.
        if (!std::exchange(jumped, true)) scroller.JumpTo(7);
    });
    scroller.ScrollTo(2);
    Run(0.5);
    EXPECT_EQ(scroller.CurrentIndex(), 7);
}

TEST_F(LinearScrollerTest, ACallbackMayEmptyOrDestroyTheScroller) {
    scroller.SetItems({1, 2, 3}, [this](auto, auto) { scroller.RemoveAllItems(); });
    EXPECT_EQ(ShownCount(), 0u);

    int calls = 0;
    scroller.SetItems({1, 2, 3}, [&](auto, auto) {
        ++calls;
        // The two remaining entries must not be handled after this, and scroller may not be used
        // again.
        DestroyAtOnce(scroller.Owner());
    });
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tarn::LinearScroller
