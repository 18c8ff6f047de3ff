/*
 * Gives two frame rate displays known frame times and checks the text that they show.
 */
#include "tools/diagnostics/frame_rate.h"

#include "engine/base/time.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

using FrameRateTest = EngineTest;

TEST_F(FrameRateTest, TheCountIsTakenOnceHalfASecondHasPassed) {
    auto& tool = Spawn<FpsTool>();
    tool.BeginSpan(10);
    // The 30th frame falls at exactly 10.5, which is not yet past the half second. The next makes
    // 31 frames in 0.52 s, or 59.6, cut to 59; after it, one frame in 0.8 s is 1.25, cut to 1.
    for (int frame = 1; frame <= 30; ++frame) tool.CountFrame(10 + frame / 60.0);
    EXPECT_EQ(tool.Text(), "FPS:0");
    tool.CountFrame(10.52);
    EXPECT_EQ(tool.Text(), "FPS:59");
    tool.CountFrame(11.02 + 0.3);
    EXPECT_EQ(tool.Text(), "FPS:1");
}

TEST_F(FrameRateTest, TheSmoothedTimeApproachesTheUnscaledFrameTime) {
    auto& display = Spawn<FPSDisplay>();
    Time::SetScale(0);
    StepBy(0.02);
    // The first frame brings in a tenth of the 20 ms, hence 2.0 ms and 500 fps.
    EXPECT_EQ(display.Text(), "2.0 ms (500 fps)");
    for (int frame = 0; frame < 100; ++frame) StepBy(0.02);
    EXPECT_EQ(display.Text(), "20.0 ms (50 fps)");
}

}  // namespace
}  // namespace tarn
