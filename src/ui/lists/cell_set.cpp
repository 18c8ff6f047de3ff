/*
 * Makes, finds, destroys and fills the cells of a list. Lookups read the index that a cell's item
 * holds at that moment, so a cell can take on another entry without any change to the set.
 */
#include "ui/lists/cell_set.h"

#include "core/ui/serializable_key_object.h"
#include "engine/scene/instantiate.h"

namespace tarn::ReuseContent {

void Cell::Assign(int index, Vector3 position) const {
    item->SetIndex(index);
    transform->SetLocalPosition(position);
}

Cell CellSet::Add(const SceneObject& original, Transform& parent, int index) {
    // Each copy would hold a list that makes further copies.
    if (parent.IsWithin(original.GetTransform()))
        throw Error("{}: a list cannot lie in its own item", parent.Path());
    SceneObject& object = Instantiate(original, parent);
    const Cell cell{std::make_shared<Item>(), object.GetTransform()};
    cell.item->SetIndex(index);
    cell.item->itemData = object.GetComponent<SerializableKeyObject>();
    cells_.push_back(cell);
    return cell;
}

void CellSet::DestroyAll() {
    // The set is emptied before the first object goes, so code that runs during the destruction
    // does not find dying cells in it.
    for (const Cell& cell : std::exchange(cells_, {})) {
        if (cell.transform) DestroyAtOnce(cell.transform->Owner());
    }
}

const Cell* CellSet::Find(int index) const {
    const auto found = std::ranges::find(cells_, index, &Cell::Index);
    return found == cells_.end() ? nullptr : &*found;
}

std::vector<Cell> CellSet::From(int first) const {
    std::vector<Cell> result = cells_;
    std::erase_if(result, [first](const Cell& cell) { return cell.Index() < first; });
    return result;
}

void ShowCells(const Component& list, const std::vector<Cell>& cells,
               const std::function<void(std::shared_ptr<Item>)>& show) {
    std::vector<int> indexes;
    // Noted before the first callback: if that moves a later cell from entry 7 to 9, the two no
    // longer match and the cell is skipped. The caller must pass a copy, not the set's own All(),
    // which a callback could change during the loop.
    for (const Cell& cell : cells) indexes.push_back(cell.Index());
    for (size_t i = 0; i < cells.size() && list.IsAlive(); ++i) {
        if (cells[i].transform && cells[i].Index() == indexes[i]) show(cells[i].item);
    }
}

}  // namespace tarn::ReuseContent
