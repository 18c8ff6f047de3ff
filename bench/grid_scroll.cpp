/*
 * Times scrolling a reuse grid of 100,000 entries against one of 100, to check that the cost of a
 * frame does not follow the length of the list. MakeGrid builds a masked view with its content and
 * template cell, and Scrolling returns the work that moves the content and steps the frame loop.
 */
#include "comparison.h"
#include "core/ui/serializable_key_object.h"
#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "ui/lists/adaptive_reuse_grid.h"

namespace tarn {
namespace {

using ReuseContent::AdaptiveReuseGrid;

constexpr float kPitch = 100;
constexpr int kColumns = 5, kRowsInView = 4;
constexpr int kStepsEachWay = 48;  // of a quarter row, which the short list has room for

LayoutRect& TopLeft(std::string name, Transform& parent) {
    LayoutRect& rect = SceneObject::CreateUi(std::move(name), parent).GetLayoutRect();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    return rect;
}

AdaptiveReuseGrid& MakeGrid(int entries) {
    const Canvas& canvas = SceneObject::CreateUi("Canvas").AddComponent<Canvas>();
    LayoutRect& view = TopLeft("View", canvas.GetTransform());
    view.SetSizeDelta(Vector2(kColumns, kRowsInView) * kPitch);
    view.Owner().AddComponent<RectMask>();
    LayoutRect& content = TopLeft("Content", view);
    view.Owner().AddComponent<ScrollView>().content = content;

    SceneObject& cell = TopLeft("Cell", view).Owner();
    // The template stays inactive, so that it does not show as a cell itself.
    cell.SetActive(false);
    cell.AddComponent<Text>();
    cell.AddComponent<SerializableKeyObject>();

    auto& grid = content.Owner().AddComponent<AdaptiveReuseGrid>();
    grid.cellSize = Vector2(kPitch);
    grid.itemObject = cell;
    grid.scrollViewRectTransform = view;
    grid.OnItemShow = [](std::shared_ptr<ReuseContent::Item> item) {
        // Padded to five digits, so entry 42 reads 00042 and both grids lay out texts of equal
        // length.
        item->itemData->Require<Text>().SetText(fmt::format("{:05}", item->Index()));
    };
    grid.Init();
    grid.SetItemCount(entries);
    return grid;
}

// Frames that scroll down and up again around the middle of the list. The other grid stands still meanwhile.
std::function<void()> Scrolling(AdaptiveReuseGrid& grid) {
    // With 100 entries there are 20 rows, so this is row 2. Scrolling 12 rows on reaches row 14,
    // and the four in view end within the list.
    const int firstRow = grid.ItemCount() / kColumns / 2 - 8;
    return [&grid, firstRow] {
        // The distance runs from 48 quarter rows down to 0 and back up to 47, so the next call
        // carries on at 48 without a jump.
        for (int step = -kStepsEachWay; step < kStepsEachWay; ++step) {
            grid.GetTransform().SetLocalPosition({0, (firstRow + std::abs(step) * 0.25f) * kPitch, 0});
            Service<FrameLoop>().Step(1.0 / 60);
        }
    };
}

const Comparison kGridScroll("grid-scroll", 1.2, [] {
    AdaptiveReuseGrid &huge = MakeGrid(100'000), &small = MakeGrid(100);
    const double ratio = TimeRatio(Scrolling(huge), Scrolling(small));
    if (huge.Items().size() != small.Items().size())
        throw Error("The number of cells follows that of entries");
    return ratio;
});

}  // namespace
}  // namespace tarn
