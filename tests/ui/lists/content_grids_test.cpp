/*
 * Runs several recycling grids and columns, and one grid that gives each entry a cell of its own,
 * through scrolling, refreshing, inserting and deleting. The recycling lists are not started by
 * hand: a test sets itemCount after Make and steps one frame, after which the cells are there.
 * From then on the fills and cell places recorded by the fixture are compared with the entries
 * that belong in view. The last fixture builds its own scene and notes fills as text.
 */
#include "list_test.h"
#include "ui/lists/content_item_grid.h"
#include "ui/lists/reuse_content_item.h"
#include "ui/lists/reuse_content_item_grid.h"

namespace tarn::ReuseContent {
namespace {

using testing::ElementsAre;

using ItemGridTest = ListTest<ReuseContentItemGrid>;

TEST_F(ItemGridTest, EveryRowInViewIsFilledOnTheWayDownAndUp) {
    Make({400, 600}).itemCount = 101;
    Step();
    for (const float distance : {500, 500, -333, -333}) {
        Drag({50, 300}, {50, 300 + distance}, 30);
        const int firstRow = FloorToInt(Position().y / 120);
        // The view is five rows high, so at most offsets it touches six. At y 1000, for example,
        // these are rows 8 to 13, entries 32 to 55.
        for (int entry = firstRow * 4; entry < (firstRow + 6) * 4; ++entry) {
            ASSERT_EQ(SeenAt(entry % 4, entry / 4), entry) << "at " << Position().y;
        }
    }
    list->ToIndex(100);
    Run(2);
    // The 101 entries take 26 rows, and 26 * 120 - 600 is 2520, so the list stops there although
    // entry 100 is in row 25.
    EXPECT_EQ(Position().y, 21 * 120);
    EXPECT_EQ(list->Items().size(), 24u);
}

TEST_F(ItemGridTest, NoFrameShowsABareCellInAFlingOrALongMoveBack) {
    Make({400, 600}).itemCount = count = 1000;
    Step();
    WatchFrames(4);
    Fling(300);
    EXPECT_GT(Position().y, 1000);
    Fling(-150);
    // The cells all lie below the view before this move, and the one kept at the window's end is lost.
    ScrollTo({0, 3000});
    ScrollTo({0, 60});
    EXPECT_THAT(bare, testing::IsEmpty());
}

TEST_F(ItemGridTest, ARefreshFillsTheRowsInView) {
    Make({400, 600}).itemCount = count = 101;
    Step();
    ScrollTo({0, 1300});
    TakeFills();
    WatchFrames(4);
    // The watcher compares against its own count, so both must change together.
    list->itemCount = count = 99;
    list->RefrashItemGrid();
    // The fills come back sorted. At y 1300 the first row in view is 10, whose first entry is 40.
    EXPECT_EQ(TakeFills().front(), 40);
    Step();
    // This is y 2370, which is 30 short of the end, since 25 rows of 120 less the view of 600 make
    // 2400.
    ScrollTo({0, 99 * 30 - 600});
    list->RefrashItemGrid();
    Step();
    EXPECT_THAT(bare, testing::IsEmpty());
}

TEST_F(ItemGridTest, AMoveThatIsHeldOffItsGoalStillEnds) {
    Make({400, 650}).itemCount = 101;
    Step();
    list->ToIndex(100);
    list->ToIndex(40);
    Run(2);
    list->ToIndex(100);
    Run(2);
    // The end at 2470 is not the start of any row, so the move cannot settle on one. The scroll to
    // the top afterwards would be undone if it were still running.
    EXPECT_EQ(Position().y, 26 * 120 - 650);

    ScrollTo({0, 0});
    Run(1);
    EXPECT_EQ(Position().y, 0);
}

TEST_F(ItemGridTest, ARowShowsEveryEntryInBothDirections) {
    Make({150, 120}, true).itemCount = 30;
    Step();
    const auto dragThrough = [&](float distance) {
        // Together the drags go further than the 2850 between the two ends, so each pass finishes
        // at an end.
        for (int i = 0; i < 25; ++i) {
            Drag({75, 50}, {75 + distance, 50}, 5);
            // The left edge, the middle and the last unit before the right edge, so that both
            // partly shown entries are checked.
            for (const float x : {0, 75, 149}) {
                const int entry = FloorToInt((x - Position().x) / 100);
                ASSERT_EQ(SeenAt(entry, 0), entry);
            }
        }
    };
    dragThrough(-170);
    EXPECT_EQ(Position().x, -2850);

    list->RefrashItemGrid();
    Step();
    EXPECT_EQ(SeenAt(29, 0), 29);
    dragThrough(170);
    EXPECT_EQ(Position().x, 0);

    list->ToIndex(20);
    Run(2);
    EXPECT_EQ(Position(), Vector2(-2000, 0));
    EXPECT_EQ(SeenAt(20, 0), 20);
}

TEST_F(ItemGridTest, InsertAndDeleteTakeTheNewCount) {
    Make({200, 240}).itemCount = 3;
    Step();
    TakeFills();
    // The first argument is the new count and the second the first entry that changed, so 2, 3 and
    // 4 are filled.
    list->InsertItem(5, 2);
    EXPECT_THAT(TakeFills(), ElementsAre(2, 3, 4));
    list->DeleteItem(3, 1);
    EXPECT_THAT(TakeFills(), ElementsAre(1, 2));
    // Two columns fit the view, so this is the place of entry 3, which is gone.
    EXPECT_EQ(SeenAt(1, 1), -1);

    list->InsertItem(5, 3);
    EXPECT_EQ(list->Items().size(), 5u);
    list->DeleteItem(0, 0);
    EXPECT_EQ(SeenAt(0, 0), -1);
}

using SelfStartingGridTest = ListTest<AdaptiveReuseContentItemGrid>;

TEST_F(SelfStartingGridTest, FlushesAnyEntryButTheFirst) {
    Make({200, 240}).itemCount = 50;
    Step();
    EXPECT_EQ(TakeFills().size(), 6u);
    list->FlushItem(0);
    list->FlushItem(4);
    // The call for entry 0 leaves no fill, while the one for entry 4 fills just that entry.
    EXPECT_THAT(fills, ElementsAre(4));
}

TEST_F(SelfStartingGridTest, ANarrowViewGivesAnErrorLineAndNoLayout) {
    Make({60, 240}).itemCount = 50;
    Step();
    list->ToIndex(5);
    ScrollTo({0, 10});
    // The later move and scroll must not add a second line.
    EXPECT_EQ(log.Take(LogType::Error).size(), 1u);
    EXPECT_TRUE(list->Items().empty());
}

using ColumnTest = ListTest<ReuseContentItem>;

TEST_F(ColumnTest, RecyclesOneColumnAndClosesTheGapAtItsEnd) {
    Make({300, 360}).itemCount = 20;
    Step();
    EXPECT_TRUE(log.Has("itemRendererCount=4"));

    list->ToIndex(19);
    Run(2);
    EXPECT_EQ(Position().y, 17 * 120);
    std::map<int, Vector2> places;
    for (const auto& item : list->Items())
        places[item->Index()] = item->itemData->GetTransform().LocalPosition();
    EXPECT_EQ(places.at(19), Vector2(80, -19 * 120));

    list->DeleteItem(19, 18);
    // The first argument is again the new count. 19 rows of 120 less the view of 360 make 1920,
    // and the list moves there without a frame in between.
    EXPECT_EQ(Position().y, 16 * 120);
}

TEST_F(ColumnTest, CoversAViewThatHoldsPartOfARow) {
    Make({300, 408}).itemCount = 20;
    Step();
    // The view now reaches from 96 to 504, so it shows parts of rows 0 and 4 and the three whole
    // rows between.
    ScrollTo({0, 96});
    std::set<int> placed;
    for (const auto& item : list->Items()) {
        if (Vector2(item->itemData->GetTransform().LocalPosition()) == Vector2(80, -120 * item->Index()))
            placed.insert(item->Index());
    }
    EXPECT_THAT(placed, testing::IsSupersetOf({0, 1, 2, 3, 4}));
}

class ContentItemGridTest : public UiTest {
protected:
    // The members' initialisers run before this body, so the scene is already built and grid
    // refers to a live component.
    ContentItemGridTest() {
        grid.data = "shared";
        grid.OnItemShow = [this](std::shared_ptr<Item> item) {
            fills.push_back(fmt::format("{} {}", item->data.ToString(), item->Index()));
        };
    }
    size_t ActiveCells() const { return grid.GetComponentsBelow<SerializableKeyObject>().size(); }

    ContentItemGrid& grid = Show(R"({"name": "List", "rect": {},
        "components": {"ReuseContent.ContentItemGrid": {"itemPrefab": "@Cell", "itemCount": 3}},
        "children": [{"name": "Cell", "active": false, "rect": {}, "components": {"SerializableKeyObject": {}}}]})")
                                .Require<ContentItemGrid>();
    std::vector<std::string> fills;
};

TEST_F(ContentItemGridTest, KeepsSpareCellsDeactivated) {
    grid.RefreashGrid();
    grid.itemCount = 1;
    grid.RefreashGrid();
    EXPECT_THAT(fills, ElementsAre("shared 0", "shared 1", "shared 2", "shared 0"));
    EXPECT_EQ(ActiveCells(), 1u);
    // Three cells and the prefab. The two spare cells are kept as children for later use.
    EXPECT_EQ(grid.GetTransform().ChildCount(), 4);
}

TEST_F(ContentItemGridTest, AStepFillGoesCellByCellUntilItIsCleared) {
    grid.RefreashGrid(true);
    Run(0.15);
    EXPECT_EQ(ActiveCells(), 2u);
    grid.ClearGrid();
    // Long enough for the third cell to appear if clearing had not stopped the fill.
    Run(1);
    EXPECT_EQ(ActiveCells(), 0u);
}

// Each entry takes a cell of its own.
TEST_F(ContentItemGridTest, MoreEntriesThanAListMayHoldAreRefusedBeforeAnyCellIsMade) {
    EXPECT_THAT(
        [&] {
            Show(R"({"name": "Long", "components": {"ReuseContent.ContentItemGrid": {"itemCount": 10001}}})");
        },
        testing::ThrowsMessage<Error>(
            testing::HasSubstr("Long: ReuseContent.ContentItemGrid: itemCount: 10001 is more than 10000")));
    // A count set from code is not checked on loading, so RefreashGrid has to refuse it. The one
    // child left is the prefab.
    grid.itemCount = 2147483647;
    EXPECT_THAT([&] { grid.RefreashGrid(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("itemCount")));
    EXPECT_EQ(grid.GetTransform().ChildCount(), 1);
}

}  // namespace
}  // namespace tarn::ReuseContent
