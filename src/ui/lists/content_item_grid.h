#pragma once

#include "ui/lists/cell_set.h"

namespace tarn::ReuseContent {

// A list with one cell for each entry, which a layout group usually places. Spare cells are deactivated.
class ContentItemGrid final : public Component {
public:
    Ref<SceneObject> itemPrefab;
    Ref<Transform> parent;  // its own transform when empty
    Value data;             // handed to every cell
    // Fills a cell with its entry. It may change or destroy the list.
    ItemCallback OnItemShow;
    int itemCount = 0;

    // With `is_step` the cells appear one after another, and only while its object is active. More entries
    // than a list may make cells for are an error.
    void RefreashGrid(bool is_step = false);
    void ClearGrid();

    // A count that no list may have is an error naming the field.
    void OnFieldsLoaded() override;

private:
    void CheckCount() const;
    void Visit(int index);
    Task StepRefreshGrid();

    CellSet m_listItem;
    int clearCount_ = 0;  // tells a fill that a callback has cleared or refilled the list
};

}  // namespace tarn::ReuseContent
