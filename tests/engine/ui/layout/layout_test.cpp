/*
 * Checks the places that stacks, grids and size fitters give to their children, against sums
 * worked out by hand. A test shows a tree, reads the rectangles, then changes a size, a text or a
 * child and calls Step so that the layout is computed again before the next reading.
 */
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "support/ui_test.h"

namespace tarn {
namespace {

using LayoutTest = UiTest;

// Measured from the parent's top left.
Rect PlaceOf(const SceneObject& object) {
    // Offsets count upward from the anchors, so the negated upper edge is the distance down. That
    // is the distance from the parent's corner only for a child anchored at its top left.
    const LayoutRect& rect = object.GetLayoutRect();
    return {rect.OffsetMin().x, -rect.OffsetMax().y, rect.Size().x, rect.Size().y};
}

TEST_F(LayoutTest, AStackSharesItsRoomByMinimumPreferenceAndFlexibility) {
    SceneObject& row = Show(R"({"name": "Row", "rect": {"sizeDelta": [400, 60]},
        "components": {"HorizontalLayout": {"padding": [10, 10, 5, 5], "spacing": 20, "alignment": "Left",
                                            "controlWidth": true, "controlHeight": true}},
        "children": [
          {"name": "A", "rect": {}, "components": {"LayoutElement": {"minSize": [40, 0], "preferredSize": [100, 30]}}},
          {"name": "Badge", "rect": {}, "components": {"LayoutElement": {"ignoreLayout": true}}},
          {"name": "B", "rect": {}, "components": {"LayoutElement": {"preferredSize": [60, 0], "flexibleSize": [1, 1]}}}]})");
    // Padding and spacing leave 360 of the 400. The preferences take 100 and 60, and the remaining
    // 200 goes to B, which alone is flexible. A stays 30 high and is centred in the 50 between the
    // paddings: 5 + 10 = 15.
    EXPECT_EQ(PlaceOf(row.Child("A")), (Rect{10, 15, 100, 30}));
    EXPECT_EQ(PlaceOf(row.Child("B")), (Rect{130, 5, 260, 50}));
    EXPECT_EQ(row.Child("Badge").GetLayoutRect().Size(), Vector2(100));

    row.GetLayoutRect().SetSize(0, 140);
    Step();
    // Now 100 is left, between the minimum sum of 40 and the preferred sum of 160. Both get half
    // of the way: 40 + 30 and 0 + 30.
    EXPECT_EQ(PlaceOf(row.Child("A")).width, 70);
    EXPECT_EQ(PlaceOf(row.Child("B")).width, 30);

    row.Child("A").SetActive(false);
    Step();
    // An inactive child gives up its spacing too: 140 - 20 = 120.
    EXPECT_EQ(PlaceOf(row.Child("B")), (Rect{10, 5, 120, 50}));
}

TEST_F(LayoutTest, NestedFittersFollowAWrappingTextWithinTheFrame) {
    SceneObject& page = Show(R"({"name": "Page", "rect": {"sizeDelta": [120, 0]},
        "components": {"VerticalLayout": {}, "SizeFitter": {"height": "Preferred"}},
        "children": [
          {"name": "Text", "rect": {"sizeDelta": [120, 0]},
           "components": {"Text": {"text": "one"}, "SizeFitter": {"height": "Preferred"}}},
          {"name": "Footer", "rect": {"sizeDelta": [120, 25]}}]})");
    const float oneLine = PlaceOf(page.Child("Footer")).y;
    EXPECT_GT(oneLine, 0);

    page.Child("Text").Require<Text>().SetText("one two three four five six seven eight nine ten");
    Step();
    // The text must wrap to at least two lines. The 1 allows for rounding.
    EXPECT_GT(PlaceOf(page.Child("Footer")).y, 2 * oneLine - 1);
    EXPECT_FLOAT_EQ(page.GetLayoutRect().Size().y, PlaceOf(page.Child("Footer")).y + 25);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthOrAtAFixedCount) {
    SceneObject& box = Show(R"({"name": "Grid", "rect": {"sizeDelta": [170, 0]},
        "components": {"GridLayout": {"cellSize": [50, 30], "spacing": [10, 5]}, "SizeFitter": {"height": "Min"}}})");
    for (int i = 0; i < 7; ++i) SceneObject::CreateUi(std::to_string(i), box.GetTransform());
    Step();
    // Three cells and two gaps fill 170 exactly, so the sixth child is third in the second row.
    // Seven children make three rows: 3 * 30 + 2 * 5 = 100.
    EXPECT_EQ(PlaceOf(box.Child("5")), (Rect{120, 35, 50, 30}));
    EXPECT_EQ(box.GetLayoutRect().Size().y, 100);

    box.Require<GridLayout>().rows = 2;
    box.Require<GridLayout>().columnsFirst = true;
    Step();
    // Filled down two rows at a time, the seventh child opens the fourth column at 3 * 60, past
    // the box's own width.
    EXPECT_EQ(PlaceOf(box.Child("6")), (Rect{180, 0, 50, 30}));
    EXPECT_EQ(box.GetLayoutRect().Size().y, 65);
}

}  // namespace
}  // namespace tarn
