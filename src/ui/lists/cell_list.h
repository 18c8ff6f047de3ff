#pragma once

#include "ui/lists/cell_set.h"
#include "ui/lists/grid_geometry.h"

namespace tarn::ReuseContent {

// What every recycling list has. It sits on a scroll view's content, and its cells are that object's
// children.
class CellList : public Component {
public:
    Vector2 cellSize{0}, spacing{0};
    Ref<SceneObject> itemObject;
    Ref<LayoutRect> scrollViewRectTransform;
    // Fills a cell with its entry. It may change or destroy the list.
    ItemCallback OnItemShow;

    int GetItemSizeX() const { return GetPitch().x; }
    int GetItemSizeY() const { return GetPitch().y; }
    LayoutRect& mRTF() const { return GetLayoutRect(); }
    std::vector<std::shared_ptr<Item>> Items() const;

protected:
    friend class LateFollow;

    // Both call this class's.
    void OnEnable() override;
    void OnDisable() override;
    // Late in every frame while it runs, once the content has moved for that frame.
    virtual void FollowContent() {}

    Pitch GetPitch() const { return Pitch::Of(cellSize, spacing); }
    LayoutRect& View() const { return Required(scrollViewRectTransform, "scrollViewRectTransform"); }
    // Logs an error when the geometry is not valid.
    bool Check(const GridGeometry& geometry) const;

    // An active, free cell of the right size, outside the view.
    Cell CreatNewItem();
    void Show(const std::vector<Cell>& cells);
    virtual void CallAction(std::shared_ptr<Item> item) { OnItemShow(std::move(item)); }

    CellSet items;
};

}  // namespace tarn::ReuseContent
