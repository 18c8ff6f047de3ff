/*
 * Follows pixels from memory to PNG files, to the device and back, and sprites from an atlas
 * description to their rectangles. Most tests share one small picture whose rows and alpha differ,
 * so a flip or a lost channel shows. Late-bound sprites are tested through the request service: a
 * sprite asks when its readiness is queried, and one answer serves those waiting for the same
 * atlas.
 */
#include "engine/assets/builtin_resources.h"
#include "engine/render/gpu/device.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_atlas.h"
#include "support/pixel_test.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextureTest : public PixelTest {
protected:
    // Red below, half-clear blue above.
    static PixelTexture Flag() {
        PixelTexture flag(4, 2);
        flag.Fill(Colors::kRed);
        for (int x = 0; x < 4; ++x) flag.SetPixel(x, 1, Colors::kBlue.WithAlpha(0.5f));
        return flag;
    }

    static std::shared_ptr<SpriteAtlas> AddAtlas() {
        BuiltinResources::Add("Sheet.png", AsText(Flag().EncodePng()));
        // The rectangle takes the right half of the sheet's upper row, which is y = 1 in the
        // texture.
        BuiltinResources::Add("Icons.asset.json", R"({"type": "SpriteAtlas", "texture": "Sheet",
            "sprites": {"top": {"rect": [2, 0, 2, 1], "border": [1, 0, 0, 0]}}})");
        return BuiltinResources::Require<SpriteAtlas>("Icons");
    }
};

TEST_F(TextureTest, PngKeepsPixelsAndTheirWayUp) {
    const auto copy = PixelTexture::Decode(Flag().EncodePng());
    EXPECT_EQ(copy->Size(), Vector2(4, 2));
    EXPECT_THAT(copy->Pixel(0, 0), IsColor(Colors::kRed));
    EXPECT_THAT(copy->Pixel(3, 1), IsColor({0, 0, 1, 0.5f}));
}

TEST_F(TextureTest, DamagedPictureIsAnErrorNamingIt) {
    Bytes cut = Flag().EncodePng();
    cut.resize(cut.size() / 2);
    BuiltinResources::Add("Cut.png", AsText(cut));
    // A picture that cannot be decoded gives null and a log entry with its file name, not an
    // exception.
    EXPECT_EQ(BuiltinResources::Get("Cut"), nullptr);
    EXPECT_TRUE(log.Has("Cut.png"));

    PixelTexture texture(3, 3);
    // A failed Load leaves the old size in place, whereas impossible sizes throw from the
    // constructor.
    EXPECT_FALSE(texture.Load(AsBytes("<html>404</html>")));
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_THROW(PixelTexture(0, 1), Error);
    EXPECT_THROW(RenderTexture({1, 1 << 20}), Error);
    // Sides that are each allowed, but 1 GiB and 4 GiB together.
    EXPECT_THROW(PixelTexture(16384, 16384), Error);
    EXPECT_THROW(RenderTexture({16384, 16384, TextureFormat::RgbaFloat}), Error);
}

TEST_F(TextureTest, NothingNeedsTheDeviceUntilItIsDrawn) {
    AddCamera();
    Spawn<MeshRenderer>().mesh = PrimitiveMesh(Primitive::Cube);
    RenderTexture::Temporary({4, 2})->Write(Flag().Data());
    Step(3);
    // Spawning, stepping and writing to a render texture all stay off the device, so a program
    // that draws nothing can do without one.
    EXPECT_EQ(Device::Serial(), 0);
}

TEST_F(TextureTest, EditsAndWrittenFramesReachTheDevice) {
    PixelTexture flag = Flag();
    RenderTexture target({4, 2});
    Graphics::Copy(flag, target);
    // The texture has been uploaded by the first copy, so this edit must mark it for another
    // upload.
    flag.SetPixel(0, 0, Colors::kGreen);
    Graphics::Copy(flag, target);
    EXPECT_THAT(target.ReadPixels()->Pixel(0, 0), IsColor(Colors::kGreen));

    target.Write(Flag().Data());
    EXPECT_THAT(target.ReadPixels()->Pixel(0, 0), IsColor(Colors::kRed));
    // A frame of 4 by 2 pixels at four bytes each needs 32 bytes, and a shorter one is refused.
    EXPECT_THROW(target.Write(AsBytes("short")), Error);
    target.Release();
    // Reading after Release works and yields clear pixels, not the frame written before.
    EXPECT_THAT(target.ReadPixels()->Pixel(0, 0), IsColor(Colors::kClear));
}

TEST_F(TextureTest, FormatsAreSampledAsStated) {
    // Values far outside 0 to 1 tell the formats apart: Rgba8 clamps -3 to 0 and 700 to 1, while
    // the float formats keep them.
    const Color written{-3, 700, 0.5f, 0.2f};
    const std::pair<TextureFormat, Color> cases[] = {{TextureFormat::Rgba8, {0, 1, 0.5f, 0.2f}},
                                                     {TextureFormat::Alpha8, {1, 1, 1, 0.2f}},
                                                     {TextureFormat::RFloat, {-3, 0, 0, 1}},
                                                     {TextureFormat::RgbaFloat, written}};
    // The target is a float texture so that it does not clamp by itself what the source delivers.
    RenderTexture target({3, 3, TextureFormat::RgbaFloat});
    for (const auto& [format, expected] : cases) {
        // Width 3 gives Alpha8 rows of 3 bytes, so an upload that takes rows as aligned to four
        // bytes would go wrong by the last row.
        PixelTexture source(3, 3, format);
        source.Fill(written);
        Graphics::Copy(source, target);
        EXPECT_THAT(target.ReadPixels()->Pixel(2, 2), IsColor(expected));
        // Reading on the CPU must agree with what the shader samples, including the filled-in
        // channels.
        EXPECT_THAT(source.Pixel(2, 2), IsColor(expected));
    }
}

TEST_F(TextureTest, TemporaryIsReusedOnlyOnceItIsLetGo) {
    auto first = RenderTexture::Temporary({8, 8});
    const auto second = RenderTexture::Temporary({8, 8});
    EXPECT_NE(first, second);
    // The exchange empties first, and the moved-out pointer dies at the end of this line, which
    // hands the texture back. Only the id is kept, as a pointer would hold the texture in use.
    const int id = std::exchange(first, nullptr)->GetInstanceId();
    // A free texture of another size is no match.
    EXPECT_NE(RenderTexture::Temporary({8, 4})->GetInstanceId(), id);
    EXPECT_EQ(RenderTexture::Temporary({8, 8})->GetInstanceId(), id);
}

TEST_F(TextureTest, AtlasRectanglesCountFromTheTop) {
    const auto atlas = AddAtlas();
    const auto sprite = BuiltinResources::Require<Sprite>("Icons#top");
    EXPECT_EQ(sprite, atlas->GetSprite("top"));
    // The sheet is 4 by 2, so x is 2 / 4 and the width 2 / 4. Row 0 from the top begins at (2 - 0
    // - 1) / 2 = 0.5 from the bottom.
    EXPECT_EQ(sprite->UvRect(), (Rect{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(atlas->GetSprite("none"), nullptr);
    // A plain picture offers itself as one sprite that covers it whole.
    EXPECT_EQ(BuiltinResources::Require<Sprite>("Sheet#sprite")->Size(), Vector2(4, 2));
}

TEST_F(TextureTest, LateBoundSpritesShareOneRequest) {
    const auto top = Sprite::LateBound("Icons", "top"), missing = Sprite::LateBound("Icons", "none");
    EXPECT_FALSE(top->IsReady());  // nobody listens yet, so it will ask again

    std::vector<AtlasRequests::Answer> open;
    Service<AtlasRequests>().requested.AddListener(
        [&](const std::string&, AtlasRequests::Answer answer) { open.push_back(answer); });
    EXPECT_FALSE(top->IsReady());
    EXPECT_FALSE(missing->IsReady());
    // This sprite is destroyed while its request is open, so the answer must not reach for it.
    Sprite::LateBound("Icons", "top")->IsReady();  // gone before the answer
    // Three sprites have asked by now, but for the same atlas.
    ASSERT_EQ(open.size(), 1u);

    open[0](AddAtlas());
    EXPECT_TRUE(top->IsReady());
    EXPECT_EQ(top->Border().x, 1);
    // The sprite that the atlas lacks is reported by name, once, and does not disturb the one that
    // was found.
    EXPECT_THAT(log.Take(LogType::Error), ElementsAre(HasSubstr("none")));
    EXPECT_TRUE(Sprite::LateBound("Icons", "top")->IsReady());
    // A sprite bound after the answer is ready without asking anew.
    EXPECT_EQ(open.size(), 1u);
}

}  // namespace
}  // namespace tarn
