/*
 * Drags scroll views with the mouse and checks what they report and where they come to rest. The
 * first view asks for a refresh when it is released far enough past its end. The second holds four
 * pages, each 300 wide, and settles on one of them after a drag, so its content rests at -300
 * times the page index.
 */
#include "support/ui_test.h"
#include "ui/controls/scrolling/scroll_rect_ref.h"
#include "ui/controls/scrolling/scroll_toggle.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using PullToRefreshTest = UiTest;

TEST_F(PullToRefreshTest, RefreshesOnlyWhenReleasedFarEnoughPastTheEnd) {
    auto& view = Show(R"({"name": "View", "rect": {"anchor": [0, 0], "sizeDelta": [200, 400]},
        "components": {"Image": {}, "ScrollRectRef": {"content": "@Content", "horizontal": false}},
        "children": [{"name": "Content", "rect": {"anchor": [0, 0], "sizeDelta": [200, 2000]}}]})")
                     .Require<ScrollRectRef>();
    // Both callbacks write into one string, so their order is checked as well: the pulled state
    // has to fall back before the refresh is asked for.
    std::string calls;
    view.callback1 = [&](bool pulled) { calls += pulled ? "pulled " : "no "; };
    view.callback2 = [&] { calls += "refresh"; };

    for (const auto& [distance, expected] : {std::pair{30, "no no "}, {200, "pulled no refresh"}}) {
        calls.clear();
        MouseDown({100, 20});
        MouseTo({100, 40});
        MouseTo({100, 40 + distance});
        MouseUp();
        // Two seconds let whatever follows the release finish before the calls are read and the
        // next pull begins.
        Run(2);
        EXPECT_THAT(calls, testing::EndsWith(expected));
    }
}

class PagedViewTest : public UiTest {
protected:
    PagedViewTest() {
        pager.pageChange = [this](int page) { pages.push_back(page); };
    }
    // Drags sideways in twenty steps, then waits for the snap to end, so the returned position is
    // one at rest.
    float Swipe(float distance) {
        Drag({150, 50}, {150 + distance, 50}, 20);
        Run(1.5);
        return pager.content_RTF->LocalPosition().x;
    }

    ScrollToggle& pager = Show(R"({"name": "View", "rect": {"anchor": [0, 0], "sizeDelta": [300, 100]},
        "components": {"Image": {}, "ScrollView": {"content": "@Content", "vertical": false, "ends": "Firm"},
                       "ScrollToggle": {"content_RTF": "@Content", "scrollRect": "@."}},
        "children": [{"name": "Content", "rect": {"anchor": [0, 0], "sizeDelta": [1200, 100]},
                      "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]}]})")
                              .Require<ScrollToggle>();
    std::vector<int> pages;
};

TEST_F(PagedViewTest, ALongDragTurnsOnePageAndAShortOneSnapsBack) {
    // A drag of 70 is too short and returns to page 0 without a page change; one of 140 turns a
    // single page.
    EXPECT_EQ(Swipe(-70), 0);
    EXPECT_EQ(Swipe(-140), -300);
    EXPECT_EQ(Swipe(-140), -600);
    EXPECT_EQ(Swipe(140), -300);
    EXPECT_THAT(pages, ElementsAre(1, 2, 1));
    EXPECT_TRUE(log.Has("页数:2"));
}

TEST_F(PagedViewTest, StillTurnsAfterBeingHiddenInTheMiddleOfASnap) {
    Drag({150, 50}, {10, 50});
    // Hiding the view cuts off the snap to page 1. If that left the pager busy, the next swipe
    // could not reach page 2 at -600.
    pager.Owner().SetActive(false);
    pager.Owner().SetActive(true);
    Run(1.5);
    EXPECT_EQ(Swipe(-140), -600);
}

}  // namespace
}  // namespace tarn
