#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/pixel_texture.h"
#include "support/engine_test.h"

namespace tarn {

// For tests that look at what is drawn, on a small screen without a window. A shader that does not compile
// fails the test unless the test takes the error from `log`.
class PixelTest : public EngineTest {
protected:
    static constexpr int kScreenSize = 64;

    PixelTest();
    ~PixelTest() override;

    // The main camera: at (0, 0, -10), looking along z at the square from -1 to 1, on black.
    Camera& AddCamera();
    // Draws the screen as things stand, without stepping a frame. Rows count from the bottom.
    Color PixelAt(int x, int y) { return Graphics::CaptureScreen()->Pixel(x, y); }
    Color CenterPixel();
};

// EXPECT_THAT(CenterPixel(), IsColor(Colors::kRed));
testing::Matcher<Color> IsColor(Color expected, float tolerance = 0.02f);

// The mean difference of the colour channels of two pictures of one size, from 0 to 1.
float MeanDifference(const PixelTexture& a, const PixelTexture& b);

// The share of a picture's pixels for which `test` holds, from 0 to 1.
template <class Test>
float ShareOf(const PixelTexture& picture, Test test) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) count += test(picture.Pixel(x, y));
    }
    return static_cast<float>(count) / static_cast<float>(picture.Width() * picture.Height());
}

}  // namespace tarn
