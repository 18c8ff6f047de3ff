#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/render/pipeline/blur_feature.h"
#include "engine/render/pixel_texture.h"
#include "engine/render/sprite.h"
#include "startup/my_tool/device.h"
#include "startup/my_tool/files.h"
#include "startup/my_tool/graphics.h"
#include "startup/my_tool/state.h"
#include "support/engine_test.h"

namespace tarn::MyTool {
namespace {

using MyToolTest = EngineTest;

TEST_F(MyToolTest, APictureTakesItsOwnSizeAndAnErrorPageTheAskedOne) {
    PixelTexture original(3, 2);
    original.SetPixel(2, 1, Colors::kRed);
    const auto sprite = GetSprite(GetByteByTexture(original), {64, 64});
    EXPECT_EQ(sprite->GetRect(), (Rect{0, 0, 3, 2}));
    EXPECT_EQ(sprite->Pivot(), Vector2(0));
    EXPECT_EQ(dynamic_cast<PixelTexture&>(*sprite->GetTexture()).Pixel(2, 1), Colors::kRed);

    EXPECT_EQ(GetTexture(AsBytes("<html>"), {8.9f, -3})->Size(), Vector2(8, 1));
}

TEST_F(MyToolTest, ANewBlurAnimationStartsFromNothingAndReplacesTheRunningOne) {
    const auto blur = std::make_shared<BlurFeature>();
    blur->SetName("Blur");
    const auto pipeline = std::make_shared<RenderPipeline>();
    pipeline->renderers = {std::make_shared<PipelineRenderer>(), std::make_shared<PipelineRenderer>()};
    pipeline->renderers[1]->features = {blur};
    RenderPipeline::SetCurrent(pipeline);

    SetBlurAnim(1, "Blur", 0, 10, 2);
    Run(0.5);
    const float reached = blur->blurAmount;
    EXPECT_GT(reached, 0);
    SetBlurAnim(1, "Other", 1, 3, 0.2f);
    SetBlurAnim(0, "Blur", 1, 3, 0.2f);
    EXPECT_EQ(blur->blurAmount, reached);

    SetBlurAnim(1, "Blur", 1, 3, 0.2f);
    EXPECT_EQ(blur->blurAmount, 0);
    Run(2);
    EXPECT_EQ(blur->blurAmount, 3);
    EXPECT_EQ(blur->blurMask, 1);
}

TEST_F(MyToolTest, LocalTimeFollowsTheZonesDaylightSaving) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const DateTime winter = GetLocalDateTime(*DateTime::Parse("3/31/2024 12:59:00 AM"));
    const DateTime summer = GetLocalDateTime(*DateTime::Parse("3/31/2024 1:00:00 AM"));
    EXPECT_EQ(winter.Format("HH:mm"), "01:59");
    EXPECT_EQ(summer.Format("HH:mm"), "03:00");
    EXPECT_FALSE(IsDayLight(winter));
    EXPECT_TRUE(IsDayLight(summer));
}

TEST_F(MyToolTest, TheUserIdIsMadeOnce) {
    App().platform = Platform::IPhone;
    SetUserId();
    const std::string first = State().userId;
    EXPECT_THAT(first, testing::MatchesRegex("uios_[0-9a-f]{32}"));
    App().platform = Platform::Android;
    SetUserId();
    EXPECT_EQ(State().userId, first);

    EXPECT_THAT(GenerateRandomCode(200), testing::MatchesRegex("[A-Za-z0-9]{200}"));
    EXPECT_EQ(GenerateRandomCode(-1), "");
}

TEST_F(MyToolTest, ProjectPathsComeFromTheDevelopmentLayout) {
    EXPECT_EQ(GetResPath("flag"), "");
    const std::string table = App().dataPath + "/A/Setting/Config_ResPath.txt";
    Files::Save(table, "\xEF\xBB\xBFhead\nhead\n1\tflag\tUI\\Flags\\red\n\n0\tlogo\tlogo\n");
    EXPECT_EQ(GetResPath("flag"), "Assets/A/UI/Flags/red.png");
    EXPECT_EQ(GetResPath("logo"), "Assets/Resources/logo.png");

    EXPECT_EQ(GetFileEncodeType(table), TextEncoding::Utf8);
    Files::Save(table, "\xFF");
    EXPECT_EQ(GetFileEncodeType(table), TextEncoding::Default);
}

}  // namespace
}  // namespace tarn::MyTool
