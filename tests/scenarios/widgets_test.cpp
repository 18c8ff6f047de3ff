#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/serve/translation_side.h"
#include "engine/base/files.h"
#include "engine/render/pixel_texture.h"
#include "support/picture_boxes.h"
#include "support/pixel_test.h"
#include "support/process.h"
#include "support/published_sample.h"
#include "support/sample_play.h"
#include "support/temp_folder.h"
#include "support/trusted_server.h"

// The harbour office: real clicks, keys and typing, the script's log lines as the expectations, and a look at
// what was drawn where a widget's work is a picture.
namespace tarn {
namespace {

using testing::HasSubstr;

constexpr Color kBrass = Color::FromBytes(0xe0, 0xb2, 0x5a);
constexpr Color kBar = Color::FromBytes(0x08, 0x17, 0x26);

// The size that the boxes here are measured in.
PlayResult PlayAt720(std::string_view scene, std::string_view steps, const std::string& appCopy = {}) {
    return PlayScene(scene, steps, {"--resolution", "1280x720"}, appCopy);
}

TEST(WidgetsScenario, EachWidgetAnswersRealInput) {
    const TempFolder folder;
    const std::string before = folder / "before.png", after = folder / "after.png";
    const PlayResult result = PlayAt720("Widgets", fmt::format(R"(
        until sample started
        wait 0.3
        screenshot {}
        click Tabs/Yard
        until office: Yard
        click Ships/Brig/Tile
        until picked the Brig
        click Fleet/Upgrade
        until the promotion view opened
        until fleet power 12000 to 13250
        until promotion closed
        click Research/Progress
        type 550
        key Return
        until research at 550 points fills 62.5% of the track
        click Convoy/AddFirst
        until convoy of 11: first Tern 11, last Petrel 10
        click Convoy/RemoveFirst
        until convoy of 10: first Gull 1, last Petrel 10
        click Convoy/Add
        until convoy of 11: first Gull 1, last Skua 12
        click Convoy/Last
        wait 1
        # The last row of the list, at the foot of its view.
        drag 600 173 600 173
        until convoy row 10: Skua 12
        click Board/Entry
        type Pirates sighted off Gull Rock [angry], all ships to harbour [ship]!
        key Return
        until notice of 58 characters in 2 lines: Pirates sighted off Gull Rock [angry], all |  ships to harbour [ship]!
        # Too long for the board: the notice stays in the field, and the logbook says why.
        click Board/Entry
        type Pirates sighted off Gull Rock, every ship of the convoy to harbour!
        key Return
        until a notice of 67 characters is too long: the board takes 60, so shorten it and post it again
        click Board/Entry
        key End
        key Backspace
        key Backspace
        key Backspace
        key Backspace
        key Backspace
        key Backspace
        key Backspace
        key Return
        until notice of 60 characters in
        key Right
        until its mark is 0 pixels off
        click Bar/Side/Notch
        until notch of 60: the side panel at -76
        wait 0.5
        screenshot {}
        click Logbook/Page/Leave
        until now in Water
        wait 0.3
    )",
                                                               before, after));
    EXPECT_EQ(result.status, 0) << result.log;
    ASSERT_TRUE(Files::Exists(after)) << result.log;

    // The tab's place picks the page's picture: the anchor of the docks, then the ship of the yard.
    EXPECT_THAT(PixelFromTop(before, 82, 204), testing::Not(IsColor(kBrass, 0.1f)));
    EXPECT_THAT(PixelFromTop(after, 82, 204), IsColor(kBrass, 0.1f));
    // The picked ship's glow shows around its tile.
    EXPECT_THAT(PixelFromTop(before, 172, 430), testing::Not(IsColor(kBrass, 0.1f)));
    EXPECT_THAT(PixelFromTop(after, 172, 430), IsColor(kBrass, 0.1f));
}

// On a screen wider than the office's own shape, the office keeps that shape, and the sea shows beside it.
TEST(WidgetsScenario, TheOfficeKeepsItsShapeOnAWideScreen) {
    const TempFolder folder;
    for (const auto& [resolution, isWide] : {std::pair{"1280x720", false}, {"2400x1080", true}}) {
        SCOPED_TRACE(resolution);
        const std::string picture = folder / (std::string(resolution) + ".png");
        const PlayResult result =
            PlayScene("Widgets", fmt::format("until sample started\nwait 0.3\nscreenshot {}\n", picture),
                      {"--resolution", resolution});
        ASSERT_EQ(result.status, 0) << result.log;
        const Color corner = PixelFromTop(picture, 8, 12);
        if (isWide) {
            EXPECT_THAT(corner, testing::Not(IsColor(kBar, 0.05f)));
        } else {
            EXPECT_THAT(corner, IsColor(kBar, 0.05f));
        }
    }
}

// The Sea Swift's hull, lit from any side: a dark brown, which nothing else of the office has.
bool IsHull(Color pixel) {
    return pixel.r > 0.2f && pixel.r < 0.6f && pixel.r > pixel.g && pixel.r - pixel.b > 0.1f;
}

// The Sea Swift is put to sea in the open window of the office, whatever the screen's shape, and its mark is
// drawn over it. On a tall screen that window stands above the horizon, so the stage looks down.
TEST(WidgetsScenario, TheSeaSwiftSailsInItsWindowOnEveryShape) {
    const TempFolder folder;
    // The open window on each screen, a little inside its edges.
    const std::tuple<const char*, const char*, Box> shapes[] = {
        {"1080x2400", "1080 x 2400", {740, 430, 320, 120}},
        {"2400x1080", "2400 x 1080", {1530, 722, 556, 192}},
        {"800x600", "800 x 600", {548, 320, 240, 80}},
        {"3440x1440", "3440 x 1440", {2162, 962, 740, 256}}};
    for (const auto& [resolution, screen, window] : shapes) {
        SCOPED_TRACE(resolution);
        const std::string picture = folder / (std::string(resolution) + ".png");
        const PlayResult result = PlayScene(
            "Widgets",
            fmt::format("until of {}; its mark is 0 pixels off\nwait 0.3\nscreenshot {}\n", screen, picture),
            {"--resolution", resolution});
        ASSERT_EQ(result.status, 0) << result.log;
        EXPECT_TRUE(BoxHas(picture, window, IsHull));
        EXPECT_TRUE(BoxHolds(picture, window, kBrass));
    }
}

// Until the ship is at sea, its mark is not shown: before, it stood over the empty convoy list.
TEST(WidgetsScenario, TheMarkShowsOnlyOnceTheShipIsAtSea) {
    const TempFolder folder;
    const std::string early = folder / "early.png", atSea = folder / "at_sea.png";
    const PlayResult result = PlayAt720("Widgets", fmt::format(R"(
        wait 0.5
        screenshot {}
        until sample started
        wait 0.3
        screenshot {}
    )",
                                                               early, atSea));
    ASSERT_EQ(result.status, 0) << result.log;
    constexpr Box kOverTheConvoy{600, 515, 260, 40}, kSeaWindow{870, 506, 396, 138};
    EXPECT_FALSE(BoxHolds(early, kOverTheConvoy, kBrass));
    EXPECT_TRUE(ShowsOnlyIn(atSea, early, kSeaWindow, kBrass));
}

// The columns of the box in which some pixel passes the test, from the box's left edge.
template <class Test>
std::vector<bool> ColumnsWith(const PixelTexture& picture, Box box, Test test) {
    std::vector<bool> columns(box.width);
    for (int x = 0; x < box.width; ++x) {
        for (int y = box.top; y < box.top + box.height && !columns[x]; ++y)
            columns[x] = test(PixelFromTop(picture, box.left + x, y));
    }
    return columns;
}

// The first and the last column that is set, or -1 for none.
std::pair<int, int> Extent(const std::vector<bool>& columns) {
    const auto first = std::ranges::find(columns, true);
    if (first == columns.end()) return {-1, -1};
    const auto last = std::find(columns.rbegin(), columns.rend(), true);
    return {static_cast<int>(first - columns.begin()), static_cast<int>(columns.rend() - last - 1)};
}

// The promotion's row reads from the left, each part clear of the next: "Power", the number, the arrow and
// the gain. The number has room for seven digits.
TEST(WidgetsScenario, ThePromotionsTextsStandApart) {
    const TempFolder folder;
    const std::string picture = folder / "promotion.png";
    const PlayResult result = PlayAt720("Widgets", fmt::format(R"(
        until sample started
        click Fleet/Upgrade
        until fleet power 12000 to 13250
        wait 0.9
        screenshot {}
    )",
                                                               picture));
    ASSERT_EQ(result.status, 0) << result.log;
    // The row of the risen panel, right of its icon.
    constexpr Box kRow{112, 490, 300, 60};
    const auto shot = LoadPicture(picture);
    constexpr Color kCaption = Color::FromBytes(0xee, 0xf4, 0xf8), kGain = Color::FromBytes(0x9b, 0xe0, 0xa8);
    const auto near = [](Color colour) {
        return [=](Color pixel) { return ColourDistance(pixel, colour) < 0.15f; };
    };
    const auto [captionLeft, captionRight] = Extent(ColumnsWith(*shot, kRow, near(kCaption)));
    const auto [numberLeft, numberRight] = Extent(ColumnsWith(*shot, kRow, near(kBrass)));
    const std::vector<bool> green = ColumnsWith(*shot, kRow, near(kGain));
    const auto [greenLeft, greenRight] = Extent(green);
    ASSERT_GE(captionLeft, 0);
    ASSERT_GE(numberLeft, 0);
    ASSERT_GE(greenLeft, 0);
    EXPECT_GT(numberLeft - captionRight, 8) << captionRight << " " << numberLeft;
    EXPECT_GT(greenLeft - numberRight, 8) << numberRight << " " << greenLeft;
    // The arrow is narrow, and some columns without green part it from the gain.
    const int arrowRight =
        static_cast<int>(std::find(green.begin() + greenLeft, green.end(), false) - green.begin());
    const int gainLeft =
        static_cast<int>(std::find(green.begin() + arrowRight, green.end(), true) - green.begin());
    EXPECT_LT(arrowRight - greenLeft, 20);
    EXPECT_GE(gainLeft - arrowRight, 3);
    EXPECT_GT(greenRight - gainLeft, 30);
}

// The agreement's address line is coloured, and a tap on that line opens it. There is no server, so the
// agreement's own two links stay unset.
TEST(WidgetsScenario, TheAgreementsAddressIsColouredAndOpensOnATap) {
    const TempFolder folder;
    const std::string picture = folder / "agreement.png";
    const PlayResult result = PlayAt720("Launch", fmt::format(R"(
        until 配置下载失败
        wait 0.5
        screenshot {}
        drag 450 293 450 293
        until Opening the link https://tarn.example/help
    )",
                                                              picture));
    EXPECT_EQ(result.status, 0) << result.log;
    constexpr Color kAddress = Color::FromBytes(0x5f, 0xd3, 0xe3);
    EXPECT_TRUE(BoxHolds(picture, {334, 414, 230, 24}, kAddress));
    EXPECT_FALSE(BoxHolds(picture, {334, 387, 370, 24}, kAddress));
}

// How many pixels of the box differ between two pictures of one size.
int DifferingPixels(const std::string& a, const std::string& b, Box box) {
    const auto first = LoadPicture(a), second = LoadPicture(b);
    int differing = 0;
    for (int y = box.top; y < box.top + box.height; ++y) {
        for (int x = box.left; x < box.left + box.width; ++x)
            differing += ColourDistance(PixelFromTop(*first, x, y), PixelFromTop(*second, x, y)) > 0.2f;
    }
    return differing;
}

// The harbour's name board and its stamp have words in them: a change of language shows those of the other
// language, which come from the content server's package, the board as a texture and the stamp from an atlas.
// The tide's line is made anew, and shows the child of the new language.
TEST(WidgetsScenario, TheNameBoardFollowsTheLanguage) {
    PublishedSample sample;
    sample.Pack();
    const std::string english = sample.folder / "english.png", chinese = sample.folder / "chinese.png";
    const PlayResult result = PlayAt720("Launch",
                                        fmt::format(R"(
        click Root/Bg/Btn_yes
        until the name board and stamp show HarbourSign_ENU and stamp_ENU
        until the tide is told in ENU
        wait 0.3
        screenshot {}
        click Language
        until language CHS
        until the name board and stamp show HarbourSign_CHS and stamp_CHS
        until the tide is told in CHS
        wait 0.3
        screenshot {}
    )",
                                                    english, chinese),
                                        sample.App());
    ASSERT_EQ(result.status, 0) << result.log;
    // The board's frame and the stamp's ring show in both, and their words differ.
    constexpr Color kStamp = Color::FromBytes(0xd9, 0x63, 0x4c);
    for (const std::string& picture : {english, chinese}) {
        EXPECT_TRUE(BoxHolds(picture, {600, 264, 80, 14}, kBrass)) << picture;
        EXPECT_TRUE(BoxHolds(picture, {940, 240, 20, 20}, kStamp)) << picture;
    }
    EXPECT_GT(DifferingPixels(english, chinese, {440, 290, 320, 40}), 500);
    EXPECT_GT(DifferingPixels(english, chinese, {890, 290, 100, 60}), 300);
}

TEST(WidgetsScenario, TheTranslationDeskAsksTheLocalService) {
    PublishedSample sample;
    sample.server.Handle("/api/v3/translate", TranslationSide::FromSettings(Files::ReadText(SamplePath(
                                                  "../sample-source/config/shipped/Translation.json"))));
    sample.Pack();
    const TrustedServer trusted(sample.server);
    const PlayResult result = PlayScene("Widgets", R"(
        until sample started
        click Translator/Question
        type 早上好，各位船长！
        click Translator/Translate
        until translated "早上好，各位船长！" as "Good morning, captains!"
    )",
                                        {}, sample.App());
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(sample.server.Requests("/api/v3/translate").size(), 1u);
}

// The bell in the bar tolls from a click on its picture until the button stills it, and shines meanwhile; the
// switch mutes its source through the scene's own wiring, and the UI's sound layer through the script.
TEST(WidgetsScenario, TheBellTollsUntilStilledAndTheSwitchHushesIt) {
    const TempFolder folder;
    const std::string still = folder / "still.png", tolling = folder / "tolling.png",
                      stilled = folder / "stilled.png";
    const PlayResult result = PlayAt720("Widgets", fmt::format(R"(
        until sample started
        wait 0.3
        screenshot {}
        click Signals/Bell
        until the bell tolls aloud
        wait 1
        screenshot {}
        click Signals/Hush
        until click sounds hushed
        until the bell tolls hushed
        click Signals/Still
        until the bell is still, hushed
        wait 0.2
        screenshot {}
        click Signals/Hush
        until click sounds heard
        until the bell is still, unhushed
    )",
                                                               still, tolling, stilled));
    ASSERT_EQ(result.status, 0) << result.log;
    constexpr Box kBell{540, 5, 36, 36};
    EXPECT_TRUE(ShowsOnlyIn(tolling, still, kBell, kBrass));
    EXPECT_TRUE(ShowsOnlyIn(tolling, stilled, kBell, kBrass));
}

// Only a desktop build shows the window's controls in the bar, and there the first makes the window a
// frameless 1024 x 768 one. That needs a window, so this run has one, off the screen. Its notice board has a
// pin that follows a drag only while the pointer is in the screen's top right corner.
TEST(WidgetsScenario, OnlyADesktopBuildShapesItsWindow) {
    const TempFolder folder;
    const std::string phone = folder / "phone.png", desktop = folder / "desktop.png",
                      pinned = folder / "pinned.png", leftCorner = folder / "left_corner.png",
                      frameless = folder / "frameless.png";
    const PlayResult onPhone =
        PlayAt720("Widgets", fmt::format("until sample started\nwait 0.3\nscreenshot {}\n", phone));
    ASSERT_EQ(onPhone.status, 0) << onPhone.log;

    Files::Save(folder / "steps.txt", fmt::format(R"(
        until sample started
        wait 0.3
        screenshot {}
        drag 1213 516 1150 560
        until 点击了地图,点击的点为(1213.00, 516.00)
        wait 0.3
        screenshot {}
        drag 1136 546 600 560
        wait 0.3
        screenshot {}
        click Window/Frameless
        until the window is 1024 x 768
        until of 1024 x 768; its mark is 0 pixels off
        wait 0.3
        screenshot {}
    )",
                                                  desktop, pinned, leftCorner, frameless));
    Process player({"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", ProgramPath("tarn"),
                    "--game", SamplePath("app"), "--data", folder / "data", "--scene", "Widgets",
                    "--platform", "windows", "--resolution", "1280x720", "--fixed-fps", "30", "--input",
                    folder / "steps.txt"});
    ASSERT_EQ(player.Wait(240), 0) << player.Output();

    // Where the first of the controls is, the phone shows the bar itself.
    EXPECT_THAT(PixelFromTop(phone, 320, 12), IsColor(kBar, 0.05f));
    EXPECT_THAT(PixelFromTop(desktop, 320, 12), testing::Not(IsColor(kBar, 0.05f)));
    constexpr Color kPin = Color::FromBytes(0xe2, 0x57, 0x4c);
    constexpr Box kPinAtHome{1190, 180, 50, 50};
    EXPECT_TRUE(ShowsOnlyIn(desktop, phone, kPinAtHome, kPin));
    EXPECT_TRUE(BoxHolds(pinned, {1120, 145, 40, 50}, kPin));
    EXPECT_FALSE(BoxHolds(pinned, kPinAtHome, kPin));
    // It stays where the pointer left the corner, 400 pixels from the screen's right edge.
    EXPECT_TRUE(BoxHolds(leftCorner, {880, 155, 60, 55}, kPin));
    EXPECT_FALSE(BoxHolds(leftCorner, {560, 130, 80, 60}, kPin));
    const auto picture = LoadPicture(frameless);
    EXPECT_EQ(picture->Width(), 1024);
    EXPECT_EQ(picture->Height(), 768);
    // The Sea Swift is put to sea again in the open window, which the new size has moved.
    constexpr Box kSeaWindowAt1024{700, 410, 308, 100};
    EXPECT_TRUE(BoxHas(frameless, kSeaWindowAt1024, IsHull));
    EXPECT_FALSE(BoxHas(frameless, {700, 530, 324, 130}, IsHull));
}

// The chart is a scene of its own, added beside the office: it shows over it, and once it is put away the
// office is as it was and still answers.
TEST(WidgetsScenario, TheChartOpensBesideTheOfficeAndIsPutAway) {
    const TempFolder folder;
    const std::string open = folder / "open.png", closed = folder / "closed.png";
    const PlayResult result = PlayAt720("Widgets", fmt::format(R"(
        until sample started
        click Offices/Chart
        until the chart is open beside the office
        wait 0.3
        screenshot {}
        click Chart/Panel/Close
        until the chart is put away
        wait 0.3
        screenshot {}
        click Tabs/Yard
        until office: Yard
    )",
                                                               open, closed));
    ASSERT_EQ(result.status, 0) << result.log;
    constexpr Color kChartWater = Color::FromBytes(0x6c, 0xc3, 0xd3);
    EXPECT_TRUE(ShowsOnlyIn(open, closed, {600, 430, 40, 20}, kChartWater));
}

// The brass button draws its own brass ring around itself once, and the ring goes again.
TEST(WidgetsScenario, TheUpgradeButtonRingsInBrass) {
    const TempFolder folder;
    const std::string ringing = folder / "ringing.png", gone = folder / "gone.png";
    const PlayResult result = PlayAt720(
        "Widgets",
        fmt::format(
            "until sample started\nclick Fleet/Upgrade\nwait 0.3\nscreenshot {}\nwait 1\nscreenshot {}\n",
            ringing, gone));
    ASSERT_EQ(result.status, 0) << result.log;
    constexpr Color kRing = Color::FromBytes(0xff, 0xd2, 0x7a);
    EXPECT_TRUE(ShowsOnlyIn(ringing, gone, {280, 515, 120, 110}, kRing));
}

// The harbour's music switch stops the music layer and starts it again, as its source tells.
TEST(WidgetsScenario, TheHarbourMusicFollowsItsSwitch) {
    PublishedSample sample;
    sample.Pack();
    const std::string picture = sample.folder / "quiet.png";
    const PlayResult result = PlayAt720("Launch",
                                        fmt::format(R"(
        click Root/Bg/Btn_yes
        until the harbour music plays
        click Music
        until the harbour music is stopped
        wait 0.3
        screenshot {}
        click Music
        until the harbour music plays
    )",
                                                    picture),
                                        sample.App());
    ASSERT_EQ(result.status, 0) << result.log;
    // Once as the screen opens, and once more from the switch.
    int plays = 0;
    for (size_t at = 0; (at = result.log.find("the harbour music plays", at)) != std::string::npos; ++at)
        ++plays;
    EXPECT_EQ(plays, 2) << result.log;
}

}  // namespace
}  // namespace tarn
