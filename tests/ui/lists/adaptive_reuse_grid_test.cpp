/*
 * Checks a grid that shows a long list through a small, fixed set of cells. Filled makes the grid,
 * sets its direction, calls Init and then sets the count, and the tests go on to scroll, glide,
 * insert or delete. The fixture notes the entry of every fill, so the tests can tell which entries
 * were filled as well as whether each cell shows the right one at its place. A check in every
 * presented frame catches faults that last for a single frame.
 */
#include "ui/lists/adaptive_reuse_grid.h"

#include "list_test.h"

namespace tarn::ReuseContent {
namespace {

using testing::ElementsAre;

class AdaptiveGridTest : public ListTest<AdaptiveReuseGrid> {
protected:
    // Three columns and 3.4 rows in view, so five rows of cells.
    AdaptiveReuseGrid& Filled(int count, bool horizontal = false) {
        AdaptiveReuseGrid& grid = Make({320, 408});
        if (horizontal) grid.scrollType = AdaptiveReuseGrid::ScrollType::Horizontal;
        grid.Init();
        grid.SetItemCount(count);
        return grid;
    }
};

TEST_F(AdaptiveGridTest, DragsRecycleAFixedSetOfCellsWithTheRightEntries) {
    AdaptiveReuseGrid& grid = Filled(100'000);
    // Three columns of 100 give the width, and 100,000 entries in threes need 33,334 rows, the
    // last one only partly used.
    EXPECT_EQ(grid.mRTF().Size(), Vector2(300, 33'334 * 120));
    for (const float to : {390, 390, 390, 390, -300}) {
        Drag({50, 20}, {50, to});
        // The content's y grows as the list scrolls down. At y 1160, for example, the first row in
        // view is 9, and entries 27 to 38 are checked.
        const int firstRow = FloorToInt(Position().y / 120);
        for (int entry = firstRow * 3; entry < (firstRow + 4) * 3; ++entry) {
            ASSERT_EQ(SeenAt(entry % 3, entry / 3), entry);
        }
    }
    EXPECT_GT(Position().y, 800);
    EXPECT_EQ(grid.GetTransform().ChildCount(), 15);
}

TEST_F(AdaptiveGridTest, AFlungListShowsEveryEntryInViewInEveryFrame) {
    // 3.4, 4 and 4.6 rows in view. The scroll view moves the content late in the frame, after the grid's
    // frame call.
    for (const float height : {408, 480, 560}) {
        SCOPED_TRACE(height);
        Make({320, height}).Init();
        list->SetItemCount(count = 100'000);
        // The watcher stays registered for all three heights, so a second call would note each
        // bare entry twice. It does nothing while there is no list.
        if (height == 408) WatchFrames(3);
        Fling(300);
        EXPECT_GT(Position().y, 1000);
        Fling(-150);
        EXPECT_THAT(bare, testing::IsEmpty());
        bare.clear();

        // At rest too, wherever a row boundary lies.
        for (int y = 0; y <= 600; y += 12) ScrollTo({0, y});
        EXPECT_THAT(bare, testing::IsEmpty());
        DestroyAtOnce(list->scrollViewRectTransform->Owner());
    }
}

TEST_F(AdaptiveGridTest, ARowIsKeptUntilItIsHalfARowOutOfSight) {
    Filled(100);
    TakeFills();
    // Row 0 leaves the view at y 120, and half a row more makes 180. Only then do its three cells
    // move on to become row 5, entries 15 to 17.
    ScrollTo({0, 179});
    EXPECT_TRUE(fills.empty());
    ScrollTo({0, 180});
    EXPECT_THAT(fills, ElementsAre(15, 16, 17));
    EXPECT_EQ(SeenAt(0, 0), -1);
}

TEST_F(AdaptiveGridTest, AHorizontalGridFillsColumnByColumn) {
    AdaptiveReuseGrid& grid = Filled(100, true);
    // The view holds three whole rows, so each column takes three entries, and column 1, row 2
    // shows 1 * 3 + 2 = 5.
    EXPECT_EQ(SeenAt(1, 2), 5);
    Drag({310, 50}, {10, 50});
    EXPECT_EQ(SeenAt(6, 0), 18);
    grid.ToIndex(99, true);
    Step();
    EXPECT_EQ(SeenAt(33, 0), 99);
}

TEST_F(AdaptiveGridTest, InsertingAndDeletingRefillOnlyWhatChanged) {
    AdaptiveReuseGrid& grid = Filled(4);
    EXPECT_THAT(TakeFills(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(grid.Items().size(), 4u);

    grid.InsertItem();
    EXPECT_THAT(TakeFills(), ElementsAre(4));
    grid.InsertItem(3);
    // Entry 3 is new and the old 3 and 4 have moved up one place, while 0 to 2 keep their content.
    EXPECT_THAT(TakeFills(), ElementsAre(3, 4, 5));
    grid.DeleteItem(4);
    // Of six entries five are left. The old entry 5 becomes 4, and its former place at column 2,
    // row 1 is empty.
    EXPECT_THAT(TakeFills(), ElementsAre(4));
    EXPECT_EQ(SeenAt(2, 1), -1);

    grid.DeleteALL();
    grid.DeleteItem(0);
    EXPECT_TRUE(fills.empty());
    EXPECT_EQ(grid.ItemCount(), 0);
    EXPECT_EQ(grid.mRTF().Size().y, 0);
}

TEST_F(AdaptiveGridTest, DeletingOnTheLastPageFillsTheEntryThatComesIntoTheWindow) {
    AdaptiveReuseGrid& grid = Filled(30);
    ScrollTo({0, 790});
    grid.DeleteItem(29);
    // The last fifteen of 30 entries are 15 to 29. Without entry 29 they are 14 to 28, so 14 has
    // to be filled although nothing was scrolled.
    EXPECT_EQ(SeenAt(2, 4), 14);
}

TEST_F(AdaptiveGridTest, ToIndexGlidesToTheRowButNotPastTheLastPage) {
    AdaptiveReuseGrid& grid = Filled(100);
    grid.ToIndex(90);
    Step(3);
    grid.ToIndex(31);
    Run(2);
    // Entry 31 is in row 31 / 3 = 10, at y 1200. The second call replaces the glide towards entry
    // 90.
    EXPECT_EQ(Position(), Vector2(0, 1200));

    // A jump ends the glide under way.
    grid.ToIndex(90);
    Step(3);
    grid.ToIndex(3, true);
    Run(1);
    EXPECT_EQ(Position(), Vector2(0, 120));

    // An inactive list has no frames to glide in, so ToIndex has to place it at once.
    grid.Owner().SetActive(false);
    grid.ToIndex(99);
    // The 34th row's foot at the view's, not the 32nd row at its top with a bare band below the list.
    EXPECT_EQ(Position(), Vector2(0, 34 * 120 - 408));
}

// Three whole rows or columns fit the view, which shows some of a fourth: the last page's first line is one
// row further than where the list's end meets the view's edge.
TEST_F(AdaptiveGridTest, AGlideToTheLastEntryGoesNoFurtherThanTheListsEndInAnyFrame) {
    Vector2 furthest{0};
    Service<FrameLoop>().Add(FramePhase::Present, [&] {
        // A vertical list moves towards positive y and a horizontal one towards negative x, so x
        // is negated to let one maximum serve both.
        if (list) furthest = glm::max(furthest, Vector2(-Position().x, Position().y));
    });
    for (const auto& [horizontal, end] :
         {std::pair(false, Vector2(0, 34 * 120 - 408)), {true, {-3400 + 320, 0}}}) {
        SCOPED_TRACE(horizontal);
        AdaptiveReuseGrid& grid = Filled(100, horizontal);
        furthest = Vector2(0);
        grid.ToIndex(99);
        Run(2);
        EXPECT_EQ(Position(), end);
        EXPECT_EQ(furthest, Vector2(-end.x, end.y));
        DestroyAtOnce(grid.scrollViewRectTransform->Owner());
    }
}

TEST_F(AdaptiveGridTest, AGlideFarDownAHugeListComesToAnEnd) {
    // Row 300,000 lies at y 36,000,000, where neighbouring floats are 4 apart, so small steps may
    // be lost in rounding. The later scroll to the top shows that no glide is still pulling.
    Filled(1'000'000).ToIndex(900'000);
    Run(4);
    EXPECT_EQ(SeenAt(0, 300'000), 900'000);
    ScrollTo({0, 0});
    Step();
    EXPECT_EQ(Position().y, 0);
}

TEST_F(AdaptiveGridTest, ACallbackMayChangeOrDestroyTheList) {
    AdaptiveReuseGrid& grid = Filled(0);
    const auto atEntry2 = [&](Action action) {
        // The handler outlives this call, so it keeps its own copy of the action.
        grid.OnItemShow = [this, action](std::shared_ptr<Item> item) {
            Fill(*item);
            if (item->Index() == 2) action();
        };
        grid.SetItemCount(5);
        return TakeFills();
    };
    EXPECT_THAT(atEntry2([&] { grid.InsertItem(); }), ElementsAre(0, 1, 2, 3, 4, 5));
    // Init drops the fill under way, so entries 3 and 4 are not filled. The same holds for
    // destruction, which comes last because the grid is gone after it.
    EXPECT_THAT(atEntry2([&] { grid.Init(); }), ElementsAre(0, 1, 2));
    EXPECT_THAT(atEntry2([&] { DestroyAtOnce(grid); }), ElementsAre(0, 1, 2));
}

TEST_F(AdaptiveGridTest, ImpossibleGeometryGivesAnErrorLineAndNoLayout) {
    AdaptiveReuseGrid& grid = Make({320, 408});
    // With the spacing of 10.5, a width of -10 leaves a pitch below one, and a width of 400 does
    // not fit the view of 320.
    for (const Vector2& cellSize : {Vector2(-10, 50), Vector2(400, 50)}) {
        grid.cellSize = cellSize;
        grid.Init();
        grid.SetItemCount(10);
        grid.ToIndex(3);
        ScrollTo({0, 50});
        EXPECT_THAT(log.Take(LogType::Error), testing::Contains(testing::HasSubstr("View/Content")));
        EXPECT_TRUE(grid.Items().empty());
    }
}

}  // namespace
}  // namespace tarn::ReuseContent
