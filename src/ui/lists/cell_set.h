#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "ui/lists/item.h"

namespace tarn::ReuseContent {

struct Cell {
    std::shared_ptr<Item> item;
    Ref<Transform> transform;

    int Index() const { return item->Index(); }
    void Assign(int index, Vector3 position) const;
};

// The cells of one list, in the order of their making.
class CellSet {
public:
    // An instance of `original`, not yet shown or placed. Giving it its first index leaves its scale alone.
    Cell Add(const SceneObject& original, Transform& parent, int index = Item::kFree);
    void DestroyAll();

    int Count() const { return static_cast<int>(cells_.size()); }
    const std::vector<Cell>& All() const { return cells_; }
    // The first cell with this index, or null. Valid until the set changes.
    const Cell* Find(int index) const;
    // Those that show entry `first` or a later one.
    std::vector<Cell> From(int first) const;

private:
    std::vector<Cell> cells_;
};

// Hands each cell to `show`, which may change or destroy the list: cells that have been destroyed or given
// another entry in the meantime are passed over.
void ShowCells(const Component& list, const std::vector<Cell>& cells,
               const std::function<void(std::shared_ptr<Item>)>& show);

}  // namespace tarn::ReuseContent
