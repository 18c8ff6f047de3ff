/*
 * The buttons change the entry list and the grid together, and the grid calls FillCell to dress a
 * cell for an index. The selection is kept as targetIndex rather than in the toggles, because a
 * toggle belongs to a cell that may show another entry later.
 */
#include "tools/demos/widgets/reuse_grid_demo.h"

#include "core/log/logger.h"
#include "core/ui/serializable_key_object.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"

namespace tarn::ReuseContent::Demo {
namespace {

std::string Word(bool value) {
    return Value(value).ToString();
}

}  // namespace

void Demo_AdaptiveReuseGrid::OnStart() {
    Required(add, "add").onClick.AddListener({this, &Demo_AdaptiveReuseGrid::AddEntry});
    Required(delete_, "delete").onClick.AddListener({this, &Demo_AdaptiveReuseGrid::DeleteEntry});
    Required(flush, "flush")
        .onClick.AddListener({&Required(grid, "grid"), &AdaptiveReuseGrid::RefrashItemGrid});
    grid->Init();
    grid->OnItemShow = {this, &Demo_AdaptiveReuseGrid::FillCell};
}

void Demo_AdaptiveReuseGrid::AddEntry() {
    // The number only grows: after three additions and a deletion, the next entry is still the
    // fourth.
    ++dataIndex;
    items.push_back({fmt::format("第{0}个", dataIndex), fmt::format("数据index = {0}", dataIndex)});
    grid->InsertItem();
}

void Demo_AdaptiveReuseGrid::DeleteEntry() {
    // The list shrinks before the grid is told, so a cell filled from then on reads the new
    // entries.
    if (!items.empty()) items.erase(items.begin());
    grid->DeleteItem(0);
}

void Demo_AdaptiveReuseGrid::FillCell(std::shared_ptr<Item> cell) {
    const int index = cell->Index();
    const SerializableKeyObject& widgets = Required(cell->itemData, "The cell's key object");
    const Ref<Toggle> toggle = Required(widgets.GetComponentBelow<Toggle>(), "The cell's toggle");
    Logger::LogError(fmt::format("Refresh={0}={1}={2}", index, targetIndex, Word(toggle->IsOn())));

    const TestData& entry = At(items, index, "items");
    Required(widgets.Get<Text>("Text_Text"), "Text_Text").SetText(entry.name);
    auto& onClick = Required(widgets.Get<Button>("Button_Button"), "Button_Button").onClick;
    // A reused cell still carries the listener of its previous entry, and a click would log both.
    onClick.RemoveAllListeners();
    onClick.AddListener([message = entry.clickMessage] { Log::Info("点击了 : {0}", message); });

    // A recycled cell has to switch its toggle off although no other goes on.
    const Ref<ToggleGroup> group = grid->Require<ToggleGroup>();
    // If a cell that showed selected entry 2 now shows 7, its toggle is still on, so the group
    // must allow none for it to go off. Filling entry 2 again forbids that once more.
    if (index == targetIndex || toggle->IsOn()) group->allowsNone = index != targetIndex;
    toggle->SetOn(index == targetIndex);
    toggle->SetGroup(group);

    const auto onToggled = [=, this](bool on) {
        Logger::LogError(
            fmt::format("Toggle={0}={1}={2}={3}", index, targetIndex, Word(on), Word(toggle->IsOn())));
        if (!on) return;
        // The cell is asked for its index when the toggle fires, while the captured index dates
        // from the fill.
        targetIndex = cell->Index();
        group->allowsNone = false;
    };
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener({this, onToggled});
}

}  // namespace tarn::ReuseContent::Demo
