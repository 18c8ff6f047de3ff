#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"
#include "ui/lists/adaptive_reuse_grid.h"

namespace tarn::ReuseContent::Demo {

// Shows how to drive the adaptive grid, and how to keep one entry selected while cells are recycled. The
// grid's object carries a toggle group; a cell has the keys "Text_Text" and "Button_Button", and a toggle.
class Demo_AdaptiveReuseGrid final : public Component {
public:
    struct TestData {
        std::string name, clickMessage;
    };

    Ref<Button> add, delete_, flush;
    Ref<AdaptiveReuseGrid> grid;

private:
    void OnStart() override;
    void AddEntry();
    void DeleteEntry();
    void FillCell(std::shared_ptr<Item> cell);

    std::vector<TestData> items;
    int dataIndex = 0;
    int targetIndex = -1;  // the selection keeps its position when entries are deleted
};

}  // namespace tarn::ReuseContent::Demo
