/*
 * Registers the list and grid components, their items and enums with a TypeRegistry.
 * DescribeListTypes is the entry point: it describes Item and CellList first, then the grids built
 * on CellList, then ContentItemGrid, and last hands the same registry to DescribeScrollerTypes. A
 * base that is described here comes before the classes that name it, so a new class belongs after
 * its base.
 */
#include "ui/lists/types.h"

#include "core/ui/serializable_key_object.h"
#include "engine/reflect/describe.h"
#include "ui/lists/adaptive_reuse_grid.h"
#include "ui/lists/content_item_grid.h"
#include "ui/lists/reuse_content_item.h"
#include "ui/lists/reuse_content_item_grid.h"
#include "ui/lists/scroller/types.h"

namespace tarn {
namespace {

using namespace ReuseContent;

void DescribeAdaptiveGrid(TypeRegistry& types) {
    using Grid = AdaptiveReuseGrid;
    // This enum is nested in the grid and has both directions. ReuseContent.ScrollType, registered
    // in DescribeRecyclingLists, is another type, so the grid's part of the name is what keeps the
    // two apart.
    types.DescribeEnum<Grid::ScrollType>(
        "ReuseContent.AdaptiveReuseGrid.ScrollType",
        {{"Vertical", Grid::ScrollType::Vertical}, {"Horizontal", Grid::ScrollType::Horizontal}});
    // itemCount is a property here, so a write goes through SetItemCount, unlike the plain field
    // of the same name in RecyclingList. InsertItem and ToIndex are each registered twice: the
    // lambdas give the shorter calls, InsertItem() and ToIndex(index), which a member pointer
    // cannot offer because it drops default arguments.
    types.Describe<Grid, CellList>("ReuseContent.AdaptiveReuseGrid")
        .Field("DebugLog", &Grid::DebugLog)
        .Field("scrollType", &Grid::scrollType)
        .Property("itemCount", &Grid::ItemCount, &Grid::SetItemCount, kBound)
        .Property("Items", &Grid::Items, kBound)
        .Method("Init", &Grid::Init, kBound)
        .Method("RefrashItemGrid", &Grid::RefrashItemGrid, kBound)
        .Method("InsertItem", &Grid::InsertItem, kBound)
        .Method(
            "InsertItem", [](Grid& grid) { grid.InsertItem(); }, kBound)
        .Method("DeleteItem", &Grid::DeleteItem, kBound)
        .Method("DeleteALL", &Grid::DeleteALL, kBound)
        .Method("ToIndex", &Grid::ToIndex, kBound)
        .Method(
            "ToIndex", [](Grid& grid, int index) { grid.ToIndex(index); }, kBound)
        .Method("FlushItem", &Grid::FlushItem, kBound)
        .Method("CallShow_OnItemShow", &Grid::CallShow_OnItemShow, kBound);
}

// Two branches grow from RecyclingList: MultiColumnGrid with its two derived grids, and
// ReuseContentItem. InsertItem, DeleteItem and ToIndex are registered on each branch, as the entry
// for RecyclingList does not have them.
void DescribeRecyclingLists(TypeRegistry& types) {
    types.Describe<RecyclingList, CellList>("ReuseContent.RecyclingList")
        .Field("itemCount", &RecyclingList::itemCount, kStored | kBound)
        .Method("FlushShow", &RecyclingList::FlushShow, kBound);
    types.Describe<MultiColumnGrid, RecyclingList>("ReuseContent.MultiColumnGrid")
        .Method("RefrashItemGrid", &MultiColumnGrid::RefrashItemGrid, kBound)
        .Method("InsertItem", &MultiColumnGrid::InsertItem, kBound)
        .Method("DeleteItem", &MultiColumnGrid::DeleteItem, kBound)
        .Method("ToIndex", &MultiColumnGrid::ToIndex, kBound);
    types.Describe<ReuseContentItemGrid, MultiColumnGrid>("ReuseContent.ReuseContentItemGrid")
        .Method("Init", &ReuseContentItemGrid::Init, kBound);

    // Vertical is the one value registered for this enum.
    types.DescribeEnum<ScrollType>("ReuseContent.ScrollType", {{"Vertical", ScrollType::Vertical}});
    types.Describe<AdaptiveReuseContentItemGrid, MultiColumnGrid>("ReuseContent.AdaptiveReuseContentItemGrid")
        .Field("scrollType", &AdaptiveReuseContentItemGrid::scrollType)
        .Method("FlushItem", &AdaptiveReuseContentItemGrid::FlushItem, kBound);
    types.Describe<ReuseContentItem, RecyclingList>("ReuseContent.ReuseContentItem")
        .Method("InsertItem", &ReuseContentItem::InsertItem, kBound)
        .Method("DeleteItem", &ReuseContentItem::DeleteItem, kBound)
        .Method("ToIndex", &ReuseContentItem::ToIndex, kBound);
}

}  // namespace

void DescribeListTypes(TypeRegistry& types) {
    // A write to index goes through SetIndex, while the other three members are plain fields.
    types.Describe<Item>("ReuseContent.Item")
        .Constructor<>()
        .Property("index", &Item::Index, &Item::SetIndex, kBound)
        .Field("data", &Item::data, kBound)
        .Field("itemData", &Item::itemData, kBound)
        .Field("itemAction", &Item::itemAction, kBound);
    types.Describe<CellList, Component>("ReuseContent.CellList")
        .Field("cellSize", &CellList::cellSize, kStored | kBound)
        .Field("spacing", &CellList::spacing, kStored | kBound)
        .Field("itemObject", &CellList::itemObject, kStored | kBound)
        .Field("scrollViewRectTransform", &CellList::scrollViewRectTransform, kStored | kBound)
        .Field("OnItemShow", &CellList::OnItemShow, kBound);
    DescribeAdaptiveGrid(types);
    DescribeRecyclingLists(types);

    // This grid names Component and not CellList as its base, so it registers its own OnItemShow
    // and itemCount. RefreashGrid can be called with its full parameter list or with no arguments.
    types.Describe<ContentItemGrid, Component>("ReuseContent.ContentItemGrid")
        .Field("itemPrefab", &ContentItemGrid::itemPrefab, kStored | kBound)
        .Field("parent", &ContentItemGrid::parent)
        .Field("data", &ContentItemGrid::data, kBound)
        .Field("OnItemShow", &ContentItemGrid::OnItemShow, kBound)
        .Field("itemCount", &ContentItemGrid::itemCount, kStored | kBound)
        .Method("RefreashGrid", &ContentItemGrid::RefreashGrid, kBound)
        .Method(
            "RefreashGrid", [](ContentItemGrid& grid) { grid.RefreashGrid(); }, kBound)
        .Method("ClearGrid", &ContentItemGrid::ClearGrid, kBound);

    DescribeScrollerTypes(types);
}

}  // namespace tarn
