#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/process.h"
#include "support/sample_play.h"

// An `until` step that is never met fails the run, so the steps are the expectations.
namespace tarn {
namespace {

void ExpectPlays(std::string_view scene, std::string_view steps) {
    const PlayResult result = PlayScene(scene, steps);
    EXPECT_EQ(result.status, 0) << result.log;
}

TEST(ListsScenario, TheScriptFillsRecycledCellsWithTheRightEntries) {
    ExpectPlays("Lists", R"(
        until showing Fleet
        drag 90 530 90 530
        until picked Ship 0.
        click Fleet/Jump
        click List/Content/Go to 99999
        wait 3
        drag 1070 100 1070 100
        until picked Ship 99999.
        click Tabs/Grids
        drag 200 360 200 360
        until picked Berth 1.
        click Tabs/Controls
        click Sliders/Plus
        until signing on
        click Shipyard/Upgrade
        until upgrade finished)");
}

TEST(ListsScenario, TheScrollersAnswerRealDrags) {
    ExpectPlays("Lists", R"(
        until showing Fleet
        click Tabs/Scrollers
        drag 600 500 790 500
        until carousel rests on Ironclad
        drag 500 200 200 200
        until 页数:1
        drag 900 60 900 320
        until 12 reports)");
}

TEST(ListsScenario, TheConsoleDemoRunsItsFirstStep) {
    Process demo({ProgramPath("tarn-fsm-demo")});
    EXPECT_TRUE(demo.WaitForOutput("Demo Main Start\nStep1 OnEnter\nStep1 OnExecute\n"));
    EXPECT_TRUE(demo.WaitForOutput("Step1 OnExit\nStep2 OnEnter\n"));
}

}  // namespace
}  // namespace tarn
