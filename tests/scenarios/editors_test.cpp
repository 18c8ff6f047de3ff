/*
 * Drives the map point editor, the scene switcher and the CSV tool through scripted clicks, then
 * judges each by the files it wrote or the lines it logged. The editor tests run on a temporary
 * copy of the sample's app folder and read the exports back from it, while the other two keep to
 * the log.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "support/process.h"
#include "support/sample_play.h"
#include "support/temp_folder.h"

namespace tarn {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// The editor writes into the application's folder, so it gets a copy of its own.
class PointEditorScenario : public testing::Test {
protected:
    PointEditorScenario() {
        std::filesystem::copy(SamplePath("app"), app.Path(), std::filesystem::copy_options::recursive);
    }

    void Play(std::string_view steps) {
        const PlayResult result = PlayScene("MapPoints", steps, {}, app.Path());
        EXPECT_EQ(result.status, 0) << result.log;
    }
    std::string Export(const std::string& name) {
        return Files::ReadText(app / ("Tool/Map/TXT/" + name + ".txt"));
    }

    TempFolder app;
};

TEST_F(PointEditorScenario, WritesItsFiveExports) {
    Play(
        "click SaveAllPos\nclick SaveResPos\nclick SaveCityPos\nclick SaveCurCityPos\nclick SaveEnvPos\n"
        "click GetWorldEnvType\nuntil 保存成功：EnvPos\n");

    EXPECT_THAT(SplitLines(Export("MapPoints")), SizeIs(13));
    EXPECT_THAT(SplitLines(Export("ResPos")), SizeIs(15));
    EXPECT_THAT(SplitLines(Export("CityPos")), SizeIs(181));
    // No mark has been edited in this run, so the export of the current city marks equals the full
    // one.
    EXPECT_EQ(Export("CityPos1"), Export("CityPos"));
    EXPECT_THAT(SplitLines(Export("EnvPos")), SizeIs(2 + 3 * 100));  // three square areas are open
    EXPECT_EQ(Files::ReadText(app / "A/csvs/c_envPos.txt"), Export("EnvPos"));
}

TEST_F(PointEditorScenario, EditsTheMarksThatItReadsBack) {
    Play(
        "click GetLastCityPos\nclick ClearLastTextMark\n"
        "key Shift\nrightclick Marks/11_6_85170\nkey Shift\n"
        "click Type7\nrightclick Chart\n"
        "click SaveCurCityPos\nuntil 保存成功：CityPos1\n");

    // The regex must match the whole file, so exactly two marks remain. The one right-clicked
    // between the Shift steps, 11_6_85170, is gone, and the one placed after Type7 has 7 in its
    // second column. Its third column may start with 124 or 125.
    EXPECT_THAT(Export("CityPos1"),
                testing::MatchesRegex("9\t4\t175300\t\\[175300\\]\n13\t7\t12[45][^\n]*\n"));
}

TEST(SceneSwitcherScenario, LoadsAllEightScenesOnceAndLeavesForAnother) {
    const PlayResult result = PlayScene("SceneSwitcher",
                                        "click MainCity/LoadScene\nuntil scene complete : MainCity\n"
                                        "key S\nuntil scene complete : AreaMap\n"
                                        "click Water/UnLoadScene\nuntil start unload scene index : 2\n"
                                        "click Help/ChangeScene\nclick GetLastCityPos\nuntil 读取成功\n",
                                        {"--resolution", "640x360"});
    EXPECT_EQ(result.status, 0);

    std::vector<std::string> completed;
    for (const std::string& line : SplitLines(result.log)) {
        // For example, "scene complete : AreaMap" gives "AreaMap" after the first split, and the
        // second drops whatever follows a space.
        if (Contains(line, "scene complete")) completed.push_back(Split(Split(line, " : ")[1], " ")[0]);
    }
    // Water comes third, at index 2 as in the unload step, and once more after its UnLoadScene
    // click.
    EXPECT_THAT(completed, testing::ElementsAre("MainCity", "Water2", "Water", "WorldMap", "NewbieScene",
                                                "BattleScene0", "BattleScene2", "AreaMap", "Water"));
}

TEST(CsvToolScenario, RunsTheScriptsCsvEntryInsteadOfTheGame) {
    const PlayResult result = PlayScene("CsvTool", "until sample started for the CSV tool\nwait 1\n");
    EXPECT_EQ(result.status, 0) << result.log;
    // The line break tells the two entries apart, since the CSV tool's own line also begins with
    // "sample started".
    EXPECT_THAT(result.log, Not(HasSubstr("sample started\n")));
}

}  // namespace
}  // namespace tarn
