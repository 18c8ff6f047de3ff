/*
 * Draws a small screen on demand and judges the colours read back from it. The matcher and the
 * picture mean share one helper, which takes the absolute difference of each channel, so a
 * deviation counts the same in either direction.
 */
#include "support/pixel_test.h"

#include "engine/base/application.h"

namespace tarn {
namespace {

std::string Describe(Color c) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

Vector4 Difference(Color a, Color b) {
    return glm::abs(Vector4(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a));
}

MATCHER_P2(IsNearColor, expected, tolerance, "is near " + Describe(expected)) {
    *result_listener << "which is " << Describe(arg);
    return glm::all(glm::lessThanEqual(Difference(arg, expected), Vector4(tolerance)));
}

}  // namespace

PixelTest::PixelTest() {
    Screen() = {kScreenSize, kScreenSize};
}

PixelTest::~PixelTest() {
    // Runs after the test body and before the base class goes, so `log` is still there. A shader
    // error that a test expects must have been taken out by now.
    EXPECT_THAT(log.Lines(LogType::Error), testing::Not(testing::Contains(testing::HasSubstr(".shader"))));
}

Camera& PixelTest::AddCamera() {
    Camera& camera = Spawn<Camera>("Camera");
    camera.Owner().SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.background = Colors::kBlack;
    return camera;
}

Color PixelTest::CenterPixel() {
    // With the 64-pixel screen this reads (32, 32), the pixel up and right of the exact middle,
    // which falls on a corner between four pixels.
    return PixelAt(Screen().width / 2, Screen().height / 2);
}

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
    return IsNearColor(expected, tolerance);
}

float MeanDifference(const PixelTexture& a, const PixelTexture& b) {
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Vector4 difference = Difference(a.Pixel(x, y), b.Pixel(x, y));
            // Alpha is left out, hence the 3 in the divisor: a black picture against a white one
            // adds 3 for each pixel and comes to 1.
            sum += difference.r + difference.g + difference.b;
        }
    }
    return static_cast<float>(sum / (3.0 * a.Width() * a.Height()));
}

}  // namespace tarn
