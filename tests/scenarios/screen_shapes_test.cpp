#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/picture_boxes.h"
#include "support/pixel_test.h"
#include "support/published_sample.h"
#include "support/sample_play.h"
#include "support/temp_folder.h"

// The sample's screens on the shapes of a phone held either way, an old monitor and a wide one, and in a
// window that changes its size: what must show shows, whole.
namespace tarn {
namespace {

constexpr const char* kShapes[] = {"1080x2400", "2400x1080", "800x600", "3440x1440"};

// The part of a picture within 1.5 % of its left or right edge, and its left or right third, down to `depth`
// of its height.
Box Edge(const PixelTexture& picture, bool right, float depth) {
    const int width = std::max(2, picture.Width() * 3 / 200);
    return {right ? picture.Width() - width : 0, 0, width, static_cast<int>(picture.Height() * depth)};
}

Box Third(const PixelTexture& picture, bool right, float depth) {
    const int width = picture.Width() / 3;
    return {right ? picture.Width() - width : 0, 0, width, static_cast<int>(picture.Height() * depth)};
}

// Whether a colour shows in the outer thirds of the picture, each side's own, and nowhere at its edges.
void ExpectBothSidesWhole(const PixelTexture& picture, bool (*left)(Color), bool (*right)(Color), float least,
                          float depth = 1) {
    EXPECT_GT(ShareIn(picture, Third(picture, false, depth), left), least);
    EXPECT_GT(ShareIn(picture, Third(picture, true, depth), right), least);
    for (const bool atRight : {false, true}) {
        const Box edge = Edge(picture, atRight, depth);
        EXPECT_EQ(ShareIn(picture, edge, left), 0) << "left's colour at the edge " << atRight;
        EXPECT_EQ(ShareIn(picture, edge, right), 0) << "right's colour at the edge " << atRight;
    }
}

// The blue soldiers' coats and the red ones'; the sea is green enough to be neither.
bool IsBlueCoat(Color c) {
    return c.b > 0.45f && c.r < 0.2f && c.g < 0.25f;
}

bool IsRedCoat(Color c) {
    return c.r > 0.55f && c.g < 0.25f && c.b < 0.25f;
}

// Plays the scene at every shape, taking the picture that `steps` names by its one "{}", and expects both
// sides whole in each.
void ExpectBothSidesWholeOnEveryShape(const char* scene, const char* steps, bool (*left)(Color),
                                      bool (*right)(Color), float least, float depth = 1) {
    const TempFolder folder;
    for (const char* shape : kShapes) {
        SCOPED_TRACE(shape);
        const std::string picture = folder / (std::string(shape) + ".png");
        const PlayResult result =
            PlayScene(scene, fmt::format(fmt::runtime(steps), picture), {"--resolution", shape});
        ASSERT_EQ(result.status, 0) << result.log;
        ExpectBothSidesWhole(*LoadPicture(picture), left, right, least, depth);
    }
}

TEST(ScreenShapesScenario, TheBattleShowsBothArmiesWholeOnEveryShape) {
    ExpectBothSidesWholeOnEveryShape("BattleTest", "wait 1\nclick LineUp/Start\nwait 2\nscreenshot {}\n",
                                     IsBlueCoat, IsRedCoat, 0.002f);
}

// Plays in a real window under a virtual display, which is given another size after a second and a half.
int PlayInAWindow(const std::string& scene, const std::string& steps, const std::string& start,
                  const std::string& resized, const TempFolder& folder) {
    const auto [width, height] =
        std::pair(resized.substr(0, resized.find('x')), resized.substr(resized.find('x') + 1));
    const std::string script = fmt::format(R"(
        "$@" & player=$!
        sleep 1.5
        for i in $(seq 20); do
            xdotool search --onlyvisible --name Tarn windowsize %1 {} {} 2>/dev/null && break
            sleep 0.25
        done
        wait $player)",
                                           width, height);
    const PlayResult result = PlaySceneInAWindow(scene, steps, "2600x2600", script, folder,
                                                 {"--resolution", start, "--fixed-fps", "30"});
    if (result.status != 0) ADD_FAILURE() << result.log;
    return result.status;
}

// Turned from landscape to portrait, the window shows what a window opened in portrait shows: a picture of
// its new size, not the old one stretched.
TEST(ScreenShapesScenario, TheBattleFollowsTheWindowToItsNewShape) {
    const TempFolder folder;
    const std::string turned = folder / "turned.png", opened = folder / "opened.png";
    const std::string steps = "wait 2\nclick LineUp/Start\nwait 2\nscreenshot {}\n";
    ASSERT_EQ(
        PlayInAWindow("BattleTest", fmt::format(fmt::runtime(steps), turned), "1280x720", "720x1280", folder),
        0);
    ASSERT_EQ(
        PlayInAWindow("BattleTest", fmt::format(fmt::runtime(steps), opened), "720x1280", "720x1280", folder),
        0);
    const auto a = LoadPicture(turned), b = LoadPicture(opened);
    ASSERT_EQ(a->Width(), 720);
    ASSERT_EQ(a->Height(), 1280);
    EXPECT_LT(MeanDifference(*a, *b), 0.01f);
    ExpectBothSidesWhole(*a, IsBlueCoat, IsRedCoat, 0.002f);
}

bool IsPlank(Color c) {
    return ColourDistance(c, Color::FromBytes(0x5b, 0x86, 0xad)) < 0.25f;
}

TEST(ScreenShapesScenario, BothFallsShowWholeOnEveryShape) {
    ExpectBothSidesWholeOnEveryShape("Contacts", "wait 1\nscreenshot {}\n", IsPlank, IsPlank, 0.002f);
}

// Wood, deck, pennants and the buoy; the sea is blue.
bool IsBoat(Color c) {
    return c.r > c.b + 0.1f;
}

// Above the chart in the bottom right corner, which shows the boats too.
TEST(ScreenShapesScenario, TheMooringsShowAllTheirBoatsOnEveryShape) {
    ExpectBothSidesWholeOnEveryShape("Moorings", "wait 1\nscreenshot {}\n", IsBoat, IsBoat, 0.005f, 0.75f);
}

// "Last" glides the convoy to its end, which rests at the foot of the view: in no frame on the way does the
// view show a band below the last row, as it would if the glide went a part of a row too far and the scroll
// view pulled the list back.
TEST(ScreenShapesScenario, TheConvoysLastStopsAtTheListsEndInEveryFrame) {
    const TempFolder folder;
    std::string steps =
        "until sample started\nclick Convoy/Add\nclick Convoy/Add\nwait 0.3\nclick Convoy/Last\n";
    constexpr int kFrames = 30;
    for (int i = 0; i < kFrames; ++i)
        steps += fmt::format("screenshot {}\nwait 0.03\n", folder / fmt::format("{}.png", i));
    const PlayResult result = PlayScene("Widgets", steps, {"--resolution", "1280x720"});
    ASSERT_EQ(result.status, 0) << result.log;
    // At 1280 x 720 the view's foot is at y = 571, and a row's 4 pixels of spacing lie above it at the end.
    // The strip is half row wherever the gap between two rows passes it, and none of it below the list's end.
    const Box foot{480, 556, 340, 8};
    const auto isRow = [](Color c) { return c.g > 0.4f && c.b > 0.45f && c.r < 0.3f; };
    for (int i = 0; i < kFrames; ++i) {
        EXPECT_GT(ShareIn(*LoadPicture(folder / fmt::format("{}.png", i)), foot, isRow), 0.3f)
            << "frame " << i;
    }
}

// The pick ring lies on the sea under the area's name, which stays readable over it.
TEST(ScreenShapesScenario, TheMapsPickRingLeavesTheAreasNameOnTop) {
    const TempFolder folder;
    const std::string before = folder / "before.png", after = folder / "after.png";
    const PlayResult result =
        PlayScene("WorldMap",
                  fmt::format("until sample started\nwait 0.5\nscreenshot {}\nclick Infos/10\n"
                              "until Selected area: 10\nwait 1\nscreenshot {}\n",
                              before, after),
                  {"--resolution", "1280x720"});
    ASSERT_EQ(result.status, 0) << result.log;
    // At 1280 x 720 the name "Pearl Shoals" stands on its plate from (790, 378); the ring passes above it.
    constexpr Color kRing = Color::FromBytes(0xf4, 0xf1, 0xe0);
    EXPECT_TRUE(ShowsOnlyIn(after, before, {790, 330, 70, 40}, kRing));
    EXPECT_FALSE(BoxHolds(*LoadPicture(after), {790, 378, 90, 18}, kRing));
}

// The harbour's tide line stands on clear water, with nothing of a ship in it.
TEST(ScreenShapesScenario, TheTideLineCrossesNoShip) {
    PublishedSample sample;
    sample.Pack();
    constexpr Color kText = Color::FromBytes(0x9d, 0xb6, 0xcb);
    // The ships are dark grey, the water under them dark blue.
    const auto isShip = [](Color c) { return c.r < 0.2f && c.b - c.r < 0.14f; };
    for (const auto& [shape, line] :
         {std::pair("1280x720", Box{490, 500, 300, 30}), {"800x600", {320, 452, 160, 30}}}) {
        SCOPED_TRACE(shape);
        const std::string picture = sample.folder / (std::string(shape) + ".png");
        const PlayResult result = PlayScene(
            "Launch",
            fmt::format("click Root/Bg/Btn_yes\nuntil the tide is told in ENU\nwait 0.3\nscreenshot {}\n",
                        picture),
            {"--resolution", shape}, sample.App());
        ASSERT_EQ(result.status, 0) << result.log;
        const auto seen = LoadPicture(picture);
        EXPECT_TRUE(BoxHolds(*seen, line, kText));
        EXPECT_EQ(ShareIn(*seen, line, isShip), 0);
    }
}

}  // namespace
}  // namespace tarn
