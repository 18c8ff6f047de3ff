#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/render/pixel_texture.h"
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

}  // namespace
}  // namespace tarn
