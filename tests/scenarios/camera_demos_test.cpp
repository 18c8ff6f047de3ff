#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/render/pixel_texture.h"
#include "support/pixel_test.h"
#include "support/sample_play.h"
#include "support/temp_folder.h"

namespace tarn {
namespace {

float ShareOf(const PixelTexture& picture, bool (*test)(Color)) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) count += test(picture.Pixel(x, y));
    }
    return static_cast<float>(count) / static_cast<float>(picture.Width() * picture.Height());
}

bool IsFlagCloth(Color c) {
    return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f;
}

TEST(CameraDemosScenario, TheIslesShowTheirFlagsOnlyToACameraThatHasComeClose) {
    const TempFolder folder;
    const std::string far = folder / "far.png", near = folder / "near.png";
    const PlayResult result = PlayScene("TouchCamera",
                                        fmt::format("wait 1\nscreenshot {}\n"
                                                    "pinch 320 180 4\npinch 320 180 3\npinch 320 180 4\n"
                                                    "wait 1.5\nscreenshot {}\n",
                                                    far, near),
                                        {"--resolution", "640x360"});
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(ShareOf(*PixelTexture::Decode(Files::ReadBytes(far)), IsFlagCloth), 0);
    EXPECT_GT(ShareOf(*PixelTexture::Decode(Files::ReadBytes(near)), IsFlagCloth), 0.02f);
}

struct Box {
    int x, y, size;
};

// The share of a square's pixels that pass a test, and the mean difference of two pictures within it.
float ShareIn(const PixelTexture& picture, Box box, bool (*test)(Color)) {
    int count = 0;
    for (int y = box.y; y < box.y + box.size; ++y) {
        for (int x = box.x; x < box.x + box.size; ++x) count += test(picture.Pixel(x, y));
    }
    return static_cast<float>(count) / static_cast<float>(box.size * box.size);
}

float DifferenceIn(const PixelTexture& a, const PixelTexture& b, Box box) {
    float sum = 0;
    for (int y = box.y; y < box.y + box.size; ++y) {
        for (int x = box.x; x < box.x + box.size; ++x) {
            const Color d = a.Pixel(x, y) - b.Pixel(x, y);
            sum += std::abs(d.r) + std::abs(d.g) + std::abs(d.b);
        }
    }
    return sum / static_cast<float>(3 * box.size * box.size);
}

// Wood, deck and pennant; the sea is blue.
bool IsBoat(Color c) {
    return c.r > c.b + 0.1f;
}

bool IsPennant(Color c) {
    return c.r > 0.85f && c.g > 0.6f && c.b < 0.3f;
}

TEST(CameraDemosScenario, APennantKeepsToTheWindWhileItsBoatSwings) {
    // At 640 x 360 the pennant of "Gull" streams east from its mast top at about (137, 245); the hull, which
    // points north, swings through 50 degrees between the two pictures.
    const TempFolder folder;
    const std::string early = folder / "early.png", late = folder / "late.png";
    const PlayResult result =
        PlayScene("Moorings", fmt::format("wait 1\nscreenshot {}\nwait 6\nscreenshot {}\n", early, late),
                  {"--resolution", "640x360"});
    ASSERT_EQ(result.status, 0);
    const auto a = PixelTexture::Decode(Files::ReadBytes(early)),
               b = PixelTexture::Decode(Files::ReadBytes(late));
    const Box east{150, 240, 10}, hull{150, 170, 50};
    EXPECT_GT(DifferenceIn(*a, *b, hull), 0.02f);
    for (const auto& picture : {a, b}) EXPECT_GT(ShareIn(*picture, east, IsPennant), 0.8f);
}

TEST(CameraDemosScenario, TheMouseDragsABoatAndTheChartZoomsAndPans) {
    // At 640 x 360 the boat "Gull" stands about (172, 229) and the chart fills the square from (480, 10).
    const Box start{152, 209, 40}, end{324, 70, 40}, chart{480, 10, 90};
    const TempFolder folder;
    const auto shot = [&](char name) { return std::string(folder / fmt::format("{}.png", name)); };
    const PlayResult result =
        PlayScene("Moorings",
                  fmt::format("wait 1\nscreenshot {}\ndrag 172 229 344 90\nwait 0.3\nscreenshot {}\n"
                              "wait 0.3\nscreenshot {}\nwheel 4\nwait 0.3\nscreenshot {}\n"
                              "drag 560 50 610 90\nwait 0.3\nscreenshot {}\n",
                              shot('a'), shot('b'), shot('c'), shot('d'), shot('e')),
                  {"--resolution", "640x360"});
    ASSERT_EQ(result.status, 0);
    const auto load = [&](char name) { return PixelTexture::Decode(Files::ReadBytes(shot(name))); };
    const auto a = load('a'), b = load('b'), c = load('c'), d = load('d'), e = load('e');

    EXPECT_GT(ShareIn(*a, start, IsBoat), 0.3f);
    EXPECT_LT(ShareIn(*b, start, IsBoat), 0.05f);
    EXPECT_LT(ShareIn(*a, end, IsBoat), 0.05f);
    EXPECT_GT(ShareIn(*b, end, IsBoat), 0.3f);

    // Beside what the swinging boats change in as much time.
    const float still = DifferenceIn(*b, *c, chart);
    EXPECT_GT(DifferenceIn(*c, *d, chart), 4 * still + 0.01f);
    EXPECT_GT(DifferenceIn(*d, *e, chart), 4 * still + 0.01f);
}

// The background of the chart's camera and of the stage's.
bool IsBackground(Color c) {
    return std::abs(c.r - 0x12 / 255.0f) + std::abs(c.g - 0x30 / 255.0f) + std::abs(c.b - 0x4d / 255.0f) <
           0.05f;
}

TEST(CameraDemosScenario, TheChartsWheelStopsBeforeTheChartGoesFlat) {
    // Nine notches take the chart from size 10 to 1; the next would take it to 0, where only the background
    // shows, and on below it, where the chart turns upside down.
    const Box chart{480, 10, 90};
    const TempFolder folder;
    const std::string close = folder / "close.png", on = folder / "on.png";
    const PlayResult result =
        PlayScene("Moorings",
                  fmt::format("wait 1\nwheel 9\nwait 0.3\nscreenshot {}\nwheel 4\nwait 0.3\nscreenshot {}\n",
                              close, on),
                  {"--resolution", "640x360"});
    ASSERT_EQ(result.status, 0);
    const auto a = PixelTexture::Decode(Files::ReadBytes(close)),
               b = PixelTexture::Decode(Files::ReadBytes(on));
    EXPECT_EQ(ShareIn(*b, chart, IsBackground), 0);
    EXPECT_LT(DifferenceIn(*a, *b, chart), 0.02f);
}

TEST(CameraDemosScenario, APinchStopsTheCameraAboveTheSea) {
    // Fingers that go on parting take the camera towards the middle isle; past the surface only the
    // background would show.
    const TempFolder folder;
    const std::string picture = folder / "close.png";
    std::string steps = "wait 1\n";
    for (int i = 0; i < 6; ++i) steps += "pinch 320 180 4\nwait 0.5\n";
    const PlayResult result = PlayScene(
        "TouchCamera", steps + fmt::format("wait 1\nscreenshot {}\n", picture), {"--resolution", "640x360"});
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(ShareIn(*PixelTexture::Decode(Files::ReadBytes(picture)), {170, 80, 200}, IsBackground), 0);
}

}  // namespace
}  // namespace tarn
