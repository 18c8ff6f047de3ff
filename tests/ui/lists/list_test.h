#pragma once

#include <map>

#include "core/ui/serializable_key_object.h"
#include "engine/base/frame_loop.h"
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

    // From now on, notes in every frame, as it is presented, each entry of a vertical grid with `columns`
    // columns that the view shows some of and no cell shows.
    void WatchFrames(int columns) {
        Service<FrameLoop>().Add(FramePhase::Present, [this, columns] {
            if (!list) return;
            const LayoutRect& view = *list->scrollViewRectTransform;
            const float top = std::max(Position().y, 0.0f), bottom = top + view.Size().y;
            for (int row = FloorToInt(top / kPitch.y); row * kPitch.y < bottom; ++row) {
                for (int entry = row * columns; entry < (row + 1) * columns && entry < count; ++entry) {
                    if (SeenAt(entry % columns, row) != entry) bare.push_back({FloorToInt(top), entry});
                }
            }
        });
    }
    // Flings the content with the scroll view's inertia on, and lets it coast to rest.
    void Fling(float distance) {
        ScrollView& scroller = list->scrollViewRectTransform->Owner().template Require<ScrollView>();
        scroller.inertia = true;
        Drag({50, 100}, {50, 100 + distance}, 4);
        for (int frame = 0; frame < 600 && scroller.velocity != Vector2(0); ++frame) Step();
        EXPECT_EQ(scroller.velocity, Vector2(0));
    }

    struct Bare {
        int contentY, entry;
        bool operator==(const Bare&) const = default;
        friend void PrintTo(const Bare& bare, std::ostream* out) {
            *out << "entry " << bare.entry << " at content y " << bare.contentY;
        }
    };

    Ref<List> list;
    int count = 0;  // the entries, for WatchFrames
    std::vector<Bare> bare;
    std::vector<int> fills;
    std::map<const Item*, int> filledWith;
};

}  // namespace tarn::ReuseContent
