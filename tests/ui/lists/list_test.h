#pragma once

#include <map>

#include "core/ui/serializable_key_object.h"
#include "engine/ui/widgets/scroll_view.h"
#include "support/ui_test.h"
#include "ui/lists/cell_list.h"

namespace tarn::ReuseContent {

// A list with a pitch of 100 x 120 in a scroll view at the screen's bottom left. It notes every fill.
template <class List>
class ListTest : public UiTest {
protected:
    static constexpr Vector2 kPitch{100, 120};

    List& Make(Vector2 viewSize, bool horizontal = false) {
        SceneObject& view = Show(R"({"name": "View", "rect": {"anchor": [0, 0], "pivot": [0, 1]},
            "components": {"Image": {}, "ScrollView": {"content": "@Content", "ends": "Firm", "inertia": false}},
            "children": [{"name": "Content", "rect": {"anchor": [0, 1]}},
                         {"name": "Cell", "active": false, "rect": {"anchor": [0, 1]},
                          "components": {"SerializableKeyObject": {}}}]})");
        view.GetLayoutRect().SetOffsets(Vector2(0), viewSize);
        view.Require<ScrollView>().horizontal = horizontal;
        view.Require<ScrollView>().vertical = !horizontal;

        list = view.Child("Content").AddComponent<List>();
        list->cellSize = kPitch - 10.0f;
        list->spacing = Vector2(10.5f);
        list->itemObject = view.Child("Cell");
        list->scrollViewRectTransform = view.GetLayoutRect();
        list->OnItemShow = [this](std::shared_ptr<Item> item) { Fill(*item); };
        return *list;
    }

    void Fill(const Item& item) {
        fills.push_back(item.Index());
        filledWith[&item] = item.Index();
    }
    std::vector<int> TakeFills() {
        std::ranges::sort(fills);
        return std::exchange(fills, {});
    }

    void ScrollTo(Vector2 position) {
        list->GetTransform().SetLocalPosition({position, 0});
        Step();
    }
    Vector2 Position() const { return list->GetTransform().LocalPosition(); }

    // The entry whose content is on show at this column and row, or -1.
    int SeenAt(int column, int row) {
        for (const std::shared_ptr<Item>& item : list->Items()) {
            const Transform& cell = item->itemData->GetTransform();
            const bool here = Vector2(cell.LocalPosition()) == kPitch * Vector2(column, -row);
            if (here && cell.LocalScale().x == 1 && filledWith.contains(item.get()))
                return filledWith[item.get()];
        }
        return -1;
    }

    Ref<List> list;
    std::vector<int> fills;
    std::map<const Item*, int> filledWith;
};

}  // namespace tarn::ReuseContent
