/*
 * Operates the point editor as a user would, with right clicks, toggles and keys, and runs its
 * export of environment points. The fixture builds the editor, its parents for lines and marks,
 * and a camera from one JSON scene, and works in a temporary project folder. Marks are read back
 * through their object names, which join area, chosen level and cell number. The export takes a
 * colour map, five templates and the tables of areas and cities, and writes a text table that the
 * tests read from disk.
 */
#include "tools/editors/point_editor/save_points.h"

#include <gmock/gmock.h>

#include "engine/assets/asset.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/input/made_up_input.h"
#include "engine/render/pixel_texture.h"
#include "engine/ui/text/text.h"
#include "support/ui_test.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SavePointsTest : public UiTest {
protected:
    // The export writes its working copy here, and the last test removes the folder to make that
    // write fail.
    SavePointsTest() { std::filesystem::create_directories(folder / "app/Tool/Map/TXT"); }

    // The middle of a cell; the camera shows one to a pixel.
    void RightClick(int x, int y) {
        MadeUpInput::Click({x + 0.5f, y + 0.5f}, MouseButton::Right);
        PlayInput();
    }

    std::vector<std::string> Marks() const {
        std::vector<std::string> names;
        for (const Transform* mark : editor.cityPosParent->Children()) names.push_back(mark->Name());
        return names;
    }

    void UseTemplate(std::string_view text) {
        const auto asset = std::make_shared<TextAsset>(Bytes(text.begin(), text.end()));
        asset->SetName("Reef");
        // One asset fills all five template slots. The map is replaced too, so a test has to paint
        // its pixels after this call.
        editor.textAsset_env_1.assign(5, asset);
        editor.map = std::make_shared<PixelTexture>(500, 500);
    }

    // The camera looks straight down on (640, 360) with a half-height of 360, so on a 1280 by 720
    // screen pixel (x, y) lies over world (x, y).
    SavePoints& editor = Build(R"({"name": "Editor", "components": {
        "MapLine": {"lineMainParent": "@Lines", "lineAreaParent": "@Lines", "lineOtherParent": "@Lines", "cell": "@Tip"},
        "SavePoints": {"mapLine": "@.", "textTipPrefab": "@Tip", "cityPosParent": "@Marks", "text_tip": "@Tip"}},
      "children": [{"name": "Lines"}, {"name": "Marks"},
        {"name": "Tip", "active": false, "rect": {}, "components": {"Text": {}}},
        {"name": "Camera", "tag": "MainCamera", "transform": {"position": [640, 50, 360], "rotation": [90, 0, 0]},
         "components": {"Camera": {"orthographic": true, "orthographicSize": 360}}}]})")
                             .Require<SavePoints>();
};

TEST_F(SavePointsTest, RightClicksMarkAndDeleteOnlyOnTheMap) {
    editor.OnToggleValueChanged(true, 4);
    // Switching another toggle off must leave level 4 chosen, as the names of the marks show.
    editor.OnToggleValueChanged(false, 1);
    // Two of the five clicks leave no mark: (20, 20) is about 325 cells from the centre and (500,
    // 250) exactly 250. The first click gives 350 * 500 + 250 = 175250.
    for (const auto& [x, y] : {std::pair(250, 350), {255, 350}, {20, 20}, {500, 250}, {498, 250}})
        RightClick(x, y);
    ASSERT_THAT(Marks(), ElementsAre("9_4_175250", "9_4_175255", "3_4_125498"));
    const Transform& first = editor.cityPosParent->GetChild(0);
    EXPECT_EQ(first.Position(), Vector3(250, 10, 350));
    EXPECT_EQ(first.Require<Text>().GetText(), "4");

    Press("Shift");
    EXPECT_EQ(editor.text_tip->GetText(), "删除标记点");
    RightClick(502, 250);  // near a mark, but off the map
    RightClick(265, 350);  // just too far
    // The marks at 250 and 255 are both within reach, 5 and 0 cells away. The click before was 10
    // cells from the nearer one.
    RightClick(255, 350);  // the oldest goes, not the nearest
    EXPECT_THAT(Marks(), ElementsAre("9_4_175255", "3_4_125498"));

    editor.GetLastCityPos();  // a missing file is an empty one
    Step();
    EXPECT_THAT(Marks(), ElementsAre());
}

TEST_F(SavePointsTest, TheEnvironmentFollowsTheMapAndGivesWayToCities) {
    Files::Save(folder / "app/A/csvs/s_area.txt",
                "id\tname\topen\r\n21\tsouth-west\t1\r\n22\tnext\t0\r\n23\t1\r\n");
    // The cell list is the seventh field, after six tabs, and may stand in quotes; a line too
    // short to have one is passed over.
    Files::Save(folder / "app/A/csvs/s_city.txt", "short\n\t\t\t\t\t\t\"[4500,4504]\"\n");
    Files::Save(folder / "app/A/csvs/s_berlin_war.txt", "\t\t\t\t\t\t[4502]\n");
    UseTemplate("1\t\t2\t0\t3\t5\t5\t5\t5\t\r\n\t1\r\n");
    editor.map->Fill(Colors::kGrey);
    for (const int x : {0, 2, 4}) editor.map->SetPixel(x, 9, Colors::kYellow);
    editor.map->SetPixel(5, 9, Colors::kCyan);
    editor.map->SetPixel(6, 9, Colors::kBlue);
    editor.map->SetPixel(7, 9, Colors::kBlack);
    editor.map->SetPixel(1, 8, Colors::kRed);

    editor.SaveEnvPos();
    const std::vector<std::string> lines = SplitLines(Files::ReadText(folder / "app/A/csvs/c_envPos.txt"));
    // Two header lines and the 100 blocks of area 21, the one area marked open. Its blocks are ten
    // columns in ten rows of fifty, so the last is 9 * 50 + 10 = 460.
    ASSERT_EQ(lines.size(), 102u);
    EXPECT_EQ(lines[1], "块(Block）\t类型_位置\t");
    // Pixel (4, 9) is cell 9 * 500 + 4 = 4504. Row 9 is listed before row 8, and the pattern
    // accepts a range where the third number may vary.
    EXPECT_THAT(lines[2],
                testing::MatchesRegex("1\t1_3_1_4504,2_1_[1-6]_4505,3_5_1_4506,4_5_1_4507,1_1_[1-9]_4001\t"));
    EXPECT_EQ(lines.back(), "460\t\t");
}

TEST_F(SavePointsTest, AFailedExportSaysWhyAndKeepsTheGamesTable) {
    const std::string table = folder / "app/A/csvs/c_envPos.txt";
    Files::Save(table, "old");
    const auto save = [&] { editor.SaveEnvPos(); };

    UseTemplate(std::string(100, '\t') + "\n1");
    EXPECT_THAT(save, ThrowsMessage<Error>(HasSubstr("Reef, line 2")));

    UseTemplate("1");
    editor.textAsset_env_1.pop_back();
    EXPECT_THAT(save, ThrowsMessage<Error>(HasSubstr("EnvPos.txt needs 5 templates")));

    UseTemplate("1");
    // This removes only an empty folder, so the two failures before must have left no file in it.
    // The working copy has to fail before the game's table is touched.
    std::filesystem::remove(folder / "app/Tool/Map/TXT");
    EXPECT_THAT(save, ThrowsMessage<Error>(HasSubstr("Tool/Map/TXT/EnvPos.txt")));

    EXPECT_EQ(Files::ReadText(table), "old");
    EXPECT_FALSE(log.Has("保存成功"));
}

}  // namespace
}  // namespace tarn
