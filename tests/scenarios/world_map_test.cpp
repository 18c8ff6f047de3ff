#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/render/pixel_texture.h"
#include "support/pixel_test.h"
#include "support/sample_play.h"
#include "support/temp_folder.h"

namespace tarn {
namespace {

TEST(WorldMapScenario, ATapSelectsAnAreaAndADragDoesNot) {
    const PlayResult result = PlayScene("WorldMap",
                                        "until sample started\nclick Infos/10\nuntil Selected area: 10\n"
                                        "drag 160 90 120 110\n"
                                        "click Infos/10\nuntil Selected area: 0\n",
                                        {"--resolution", "320x180"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.log, testing::ContainsRegex("sample started\nSelected area: 10\nSelected area: 0\n$"));
}

// The share of the pixels in one top corner, a strip beside the top line's texts, that changed between two
// pictures. The sea's waves move and the sky does not, so a corner where the sea runs out stays the same.
float ChangeInTopCorner(const PixelTexture& a, const PixelTexture& b, bool right) {
    const int width = std::max(2, a.Width() / 70), height = a.Height() / 4;
    int changed = 0;
    for (int y = a.Height() - height; y < a.Height(); ++y) {
        for (int i = 0; i < width; ++i) {
            const int x = right ? a.Width() - 1 - i : i;
            changed += a.Pixel(x, y) != b.Pixel(x, y);
        }
    }
    return static_cast<float>(changed) / static_cast<float>(width * height);
}

TEST(WorldMapScenario, TheSeaFillsTheWidestViewAtEveryCornerOfTheMap) {
    // Both ways of zooming out, at the shapes of a wide phone and of a monitor. Drags take the rig to each
    // corner of the map, where it stops.
    struct Case {
        const char* resolution;
        const char* zoomOut;
        int w, h;
    };
    const Case cases[] = {{"480x216", "pinch 240 108 0.2\npinch 240 108 0.2", 480, 216},
                          {"320x180", "wheel -20", 320, 180}};
    const char* corners[] = {"left, up", "right, up", "right, down", "left, down"};
    for (const auto& [resolution, zoomOut, w, h] : cases) {
        SCOPED_TRACE(resolution);
        const TempFolder folder;
        std::string steps =
            fmt::format("wait 0.5\nscreenshot {}\n{}\n", std::string(folder / "near.png"), zoomOut);
        for (int corner = 0; corner < 4; ++corner) {
            const float dx = corner == 0 || corner == 3 ? 0.35f * w : -0.35f * w;
            const float dy = corner < 2 ? 0.3f * h : -0.3f * h;
            const std::string drag =
                fmt::format("drag {} {} {} {}\n", w / 2 - dx, h / 2 - dy, w / 2 + dx, h / 2 + dy);
            for (int times = 0; times < 3; ++times) steps += drag;
            steps += fmt::format("wait 0.5\nscreenshot {0}/{1}a.png\nwait 0.5\nscreenshot {0}/{1}b.png\n",
                                 std::string(folder.Path()), corner);
        }
        const PlayResult result = PlayScene("WorldMap", steps, {"--resolution", resolution});
        ASSERT_EQ(result.status, 0);

        const auto load = [&](const std::string& name) {
            return PixelTexture::Decode(Files::ReadBytes(folder / name));
        };
        const auto near = load("near.png");
        for (int corner = 0; corner < 4; ++corner) {
            SCOPED_TRACE(corners[corner]);
            const auto a = load(fmt::format("{}a.png", corner)), b = load(fmt::format("{}b.png", corner));
            // Far from where it began, and zoomed out.
            EXPECT_GT(MeanDifference(*near, *a), 0.03f);
            for (const bool right : {false, true}) EXPECT_GT(ChangeInTopCorner(*a, *b, right), 0.5f) << right;
        }
    }
}

float Warmth(const PixelTexture& picture) {
    return ShareOf(picture, [](Color c) { return c.r > c.b; });
}

// The dark plates behind the areas' titles.
bool IsPlate(Color c) {
    return c.r < 0.15f && c.g < 0.26f && c.b < 0.38f && c.b > c.g;
}

TEST(WorldMapScenario, ThePresetsLightTheMapAndTheBillboardsGrowWithDistance) {
    const TempFolder folder;
    const std::string day = folder / "day.png", dusk = folder / "dusk.png", far = folder / "far.png";
    const PlayResult result = PlayScene(
        "WorldMap",
        fmt::format(
            "until 设置成功:True:Linear=500=1500\nwait 0.5\nscreenshot {}\n"
            "drag 320 200 290 200\nwheel -20\nwait 0.5\nscreenshot {}\n"
            "click Canvas/Dusk\nuntil 设置成功:True:ExponentialSquared=500=1500\nwait 0.5\nscreenshot {}\n",
            day, far, dusk),
        {"--resolution", "640x360"});
    ASSERT_EQ(result.status, 0);

    const auto dayPicture = PixelTexture::Decode(Files::ReadBytes(day));
    const auto duskPicture = PixelTexture::Decode(Files::ReadBytes(dusk));
    const auto farPicture = PixelTexture::Decode(Files::ReadBytes(far));
    EXPECT_LT(Warmth(*dayPicture), 0.1f);
    EXPECT_GT(Warmth(*duskPicture), 0.3f);
    // Seen from afar the map covers half as much of the view, and its plates would too.
    const float nearPlates = ShareOf(*dayPicture, IsPlate), farPlates = ShareOf(*farPicture, IsPlate);
    EXPECT_GT(nearPlates, 0.01f);
    EXPECT_GT(farPlates, 0.9f * nearPlates);
}

// Lit walls of the harbour's sheds.
bool IsLitShed(Color c) {
    return c.r > 0.75f && c.g > 0.65f && c.b > 0.3f && c.r > c.b + 0.2f;
}

TEST(WorldMapScenario, TheHarboursShedsKeepTheLightBakedWithThemAtDusk) {
    // Close over the harbour at 640 x 360, its sheds fill the strip from (170, 160) to (230, 195).
    const TempFolder folder;
    const std::string day = folder / "day.png", dusk = folder / "dusk.png";
    const PlayResult result =
        PlayScene("WorldMap",
                  fmt::format("until sample started\ndrag 425 75 320 200\npinch 320 180 5\n"
                              "wait 0.5\nscreenshot {}\nclick Canvas/Dusk\nwait 0.5\n"
                              "screenshot {}\n",
                              day, dusk),
                  {"--resolution", "640x360"});
    ASSERT_EQ(result.status, 0);
    const auto share = [](const std::string& file) {
        const auto picture = PixelTexture::Decode(Files::ReadBytes(file));
        int lit = 0;
        for (int y = 160; y < 195; ++y) {
            for (int x = 170; x < 230; ++x) lit += IsLitShed(picture->Pixel(x, y));
        }
        return static_cast<float>(lit) / (35 * 60);
    };
    const float byDay = share(day), atDusk = share(dusk);
    EXPECT_GT(byDay, 0.15f);
    EXPECT_NEAR(atDusk, byDay, 0.05f);
}

TEST(WorldMapScenario, TheQuayIsMergedAndAPlayListSailsTheConvoyOutAndHome) {
    // A tap on a thing selects the area under it, and a second one lets it go. The quay's stones and posts
    // stand as one mesh for each material. The convoy's way out takes 12 s and the way home 8.
    const PlayResult result =
        PlayScene("WorldMap",
                  "until sample started\n"
                  "click Quay/Combine_Stone/Stone\nuntil Selected area: 4\n"
                  "click Quay/Combine_Wood/Wood\nuntil Selected area: 0\n"
                  "click Convoy/Ship\nuntil Selected area: 10\n"
                  "click Canvas/Sail\nwait 12.5\nclick Convoy/Ship\nuntil Selected area: 11\n"
                  "click Canvas/Sail\nwait 8.5\nclick Convoy/Ship\nuntil Selected area: 10\n"
                  "click Convoy/Ship\nuntil Selected area: 0\n",
                  {"--resolution", "320x180"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.log, testing::ContainsRegex("Selected area: 4\nSelected area: 0\nSelected area: 10\n"
                                                   "The convoy sails for the outpost\nSelected area: 11\n"
                                                   "The convoy sails home\nSelected area: 10\n"
                                                   "Selected area: 0\n$"));
}

}  // namespace
}  // namespace tarn
