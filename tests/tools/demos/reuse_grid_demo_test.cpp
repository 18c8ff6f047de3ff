/*
 * Works the grid demo through its own buttons and checks which entries are on show and which are
 * selected. The fixture opens the scene and steps a frame before it looks up the demo component,
 * through which the tests then click. Cells reads the grid afresh on every call, because scrolling
 * gives a cell's toggle to another entry, so a result should not be kept across a drag.
 */
#include "tools/demos/widgets/reuse_grid_demo.h"

#include "core/ui/serializable_key_object.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/scene_asset.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "support/ui_test.h"

namespace tarn::ReuseContent::Demo {
namespace {

using testing::ElementsAre;

class ReuseGridDemoTest : public UiTest {
protected:
    ReuseGridDemoTest() {
        UseSample();
        BuiltinResources::Require<SceneAsset>("Scenes/ReuseGridDemo")->Open(SceneMode::Single);
        Step();
        demo = GetWorld().FindAll<Demo_AdaptiveReuseGrid>().at(0);
    }

    void Add(int count) {
        for (int i = 0; i < count; ++i) Click(*demo->add);
    }
    // The cells on show, by their labels.
    std::map<std::string, Ref<Toggle>> Cells() const {
        // Sorted by label as text, so 第10个 would come before 第2个; entries with equal labels would
        // fall together into one.
        std::map<std::string, Ref<Toggle>> cells;
        for (const auto& item : demo->grid->Items()) {
            // An item with a negative index stands for no entry, and its label must not pass for
            // one on show.
            if (item->Index() < 0) continue;
            cells[item->itemData->Get<Text>("Text_Text")->GetText()] =
                item->itemData->GetComponentBelow<Toggle>();
        }
        return cells;
    }
    std::vector<std::string> Labels(bool selectedOnly = false) const {
        std::vector<std::string> labels;
        for (const auto& [label, toggle] : Cells()) {
            if (!selectedOnly || toggle->IsOn()) labels.push_back(label);
        }
        return labels;
    }

    Ref<Demo_AdaptiveReuseGrid> demo;
};

TEST_F(ReuseGridDemoTest, AddsAtTheEndAndDeletesAtTheStart) {
    // Deleting from the empty list must change nothing, not even the numbering: the three entries
    // added next are still 1 to 3. Then 1 is deleted and 4 added, which leaves 2, 3 and 4.
    Click(*demo->delete_);
    Add(3);
    Click(*demo->delete_);
    Add(1);
    Click(*demo->flush);
    EXPECT_THAT(Labels(), ElementsAre("第2个", "第3个", "第4个"));

    // The button in the first cell must report the entry that the cell holds now, 2, and not the
    // deleted 1.
    Click(demo->grid->Child("0/Button"));
    EXPECT_TRUE(log.Has("点击了 : 数据index = 2"));
    EXPECT_FALSE(log.Has("点击了 : 数据index = 1"));
}

TEST_F(ReuseGridDemoTest, TheSelectionStaysWithItsEntryWhileCellsAreRecycled) {
    Add(60);
    Click(*Cells().at("第5个"));
    Drag({640, 200}, {640, 700});
    Run(3);
    EXPECT_FALSE(Cells().contains("第5个"));
    // No cell on show may be selected, although the one that held the fifth entry may already
    // serve another.
    EXPECT_THAT(Labels(true), ElementsAre());

    for (int i = 0; i < 3; ++i) Drag({640, 600}, {640, 20});
    Run(3);
    EXPECT_THAT(Labels(true), ElementsAre("第5个"));
}

}  // namespace
}  // namespace tarn::ReuseContent::Demo
