#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/render/pixel_texture.h"
#include "support/pixel_test.h"
#include "support/process.h"
#include "support/sample_play.h"
#include "support/temp_folder.h"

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
        click Sliders/Minus
        until paying off
        click Shipyard/Upgrade
        until upgrade finished)");
}

// F2 then at once F3: the second comes within the tabs' guard time and is dropped, so the grids show with
// their tab lit and the scrollers' dark. Once the guard time is over, a key turns the page again.
TEST(ListsScenario, FunctionKeysPickTheTabsButAQuickSecondIsDropped) {
    const TempFolder folder;
    const std::string picture = folder / "grids.png";
    const PlayResult result = PlayScene("Lists",
                                        "until showing Fleet\nkey F2\nkey F3\nuntil showing Grids\nwait 0.5\n"
                                        "screenshot " +
                                            picture + "\nkey F4\nuntil showing Controls\n");
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_THAT(result.log, testing::Not(testing::HasSubstr("showing Scrollers")));

    const auto shot = PixelTexture::Decode(Files::ReadBytes(picture));
    const auto fromTop = [&](int x, int y) { return shot->Pixel(x, shot->Height() - 1 - y); };
    const Color fleet = fromTop(660, 30), grids = fromTop(818, 30), scrollers = fromTop(976, 30);
    EXPECT_THAT(scrollers, IsColor(fleet, 0.05f));
    EXPECT_THAT(grids, testing::Not(IsColor(fleet, 0.2f)));
}

// The carousel's buttons edit its records: a refit renames the hull in the middle, scrapping takes it out and
// the next one comes to rest there, and clearing leaves the view bare until it is restocked.
TEST(ListsScenario, TheCarouselsRecordsAreRefittedScrappedAndCleared) {
    const TempFolder folder;
    const std::string full = folder / "full.png", bare = folder / "bare.png";
    const PlayResult result = PlayScene("Lists", fmt::format(R"(
        until showing Fleet
        key F3
        until showing Scrollers
        wait 0.5
        click Carousel/Refit
        until refitted the Sloop
        until carousel rests on Sloop II
        click Carousel/Refit
        click Carousel/Scrap
        until scrapped the Sloop II, 8 left
        until carousel rests on Cutter
        screenshot {}
        click Carousel/Clear
        until the yard is empty
        until carousel rests on an empty yard
        wait 0.3
        screenshot {}
        click Carousel/Clear
        until the yard holds 9 hulls again
        until carousel rests on Sloop
    )",
                                                             full, bare));
    ASSERT_EQ(result.status, 0) << result.log;
    // A refitted hull is not refitted twice.
    EXPECT_THAT(result.log, testing::Not(testing::HasSubstr("Sloop II II")));

    // The middle of the view against its bare left end, where no tile ever rests.
    for (const auto& [picture, shows] : {std::pair{full, true}, {bare, false}}) {
        const auto shot = PixelTexture::Decode(Files::ReadBytes(picture));
        const auto fromTop = [&](int x, int y) { return shot->Pixel(x, shot->Height() - 1 - y); };
        EXPECT_EQ(!IsColor(fromTop(80, 300), 0.05f).Matches(fromTop(640, 280)), shows) << picture;
    }
}

// The most pixel rows in a row, down a line through the fleet's first column at 1280 x 720, that show the
// view's dark ground: eight between two rows of cells, more where cells are missing.
int LongestBareRun(const std::string& file) {
    const auto picture = PixelTexture::Decode(Files::ReadBytes(file));
    int longest = 0, run = 0;
    for (int down = 141; down < 680; ++down) {
        const Color pixel = picture->Pixel(50, picture->Height() - 1 - down);
        run = pixel.g < 0.3f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(ListsScenario, NoFrameOfAFlingOrAGlideShowsABareStrip) {
    const TempFolder folder;
    std::vector<std::string> frames;
    std::string steps = "until showing Fleet\nwait 0.5\ndrag 600 200 600 560\n";
    const auto shoot = [&](int count) {
        for (int i = 0; i < count; ++i) {
            frames.push_back(folder / fmt::format("{}.png", frames.size()));
            steps += "screenshot " + frames.back() + "\n";
        }
    };
    shoot(40);
    steps += "click Fleet/Jump\nclick List/Content/Go to 50000\n";
    shoot(30);
    const PlayResult result = PlayScene("Lists", steps, {"--resolution", "1280x720"});
    ASSERT_EQ(result.status, 0) << result.log;

    for (const std::string& frame : frames) EXPECT_LE(LongestBareRun(frame), 10) << frame;
    // The frames show a moving list.
    const auto first = PixelTexture::Decode(Files::ReadBytes(frames[0]));
    for (const size_t later : {20, 39, 69}) {
        EXPECT_GT(MeanDifference(*first, *PixelTexture::Decode(Files::ReadBytes(frames[later]))), 0.01f);
    }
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
