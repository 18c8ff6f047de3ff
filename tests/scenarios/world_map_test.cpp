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
                                        "click Infos/10\nuntil Selected area: 10\n"
                                        "drag 160 90 120 110\n"
                                        "click Infos/10\nuntil Selected area: 0\n",
                                        {"--resolution", "320x180"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.log, testing::ContainsRegex("sucess\nSelected area: 10\nSelected area: 0\n$"));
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
        ASSERT_EQ(result.status, 0) << result.log;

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

}  // namespace
}  // namespace tarn
