/*
 * Puts quads, lines, sprites, lights and overlays before a camera and checks single pixels of the
 * picture. PixelAt and CenterPixel take a fresh picture of the scene as it stands, so a test can
 * change one thing and look again. The picture is 64 by 64 with the origin in the middle and 32
 * pixels to a unit, and the camera is 10 away from z = 0; the coordinates and distances below
 * follow from that.
 */
#include "engine/assets/builtin_resources.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/blur_feature.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "support/pixel_test.h"

namespace tarn {
namespace {

using namespace Colors;

class DrawingTest : public PixelTest {
protected:
    MeshRenderer& AddQuad(Color color, Vector3 position = {}, std::string_view shader = "Engine/Unlit") {
        auto& renderer = Spawn<MeshRenderer>();
        renderer.mesh = PrimitiveMesh(Primitive::Quad);
        renderer.GetTransform().SetPosition(position);
        renderer.SetSharedMaterial(Material::Create(shader));
        renderer.SharedMaterial()->SetMainColor(color);
        return renderer;
    }

    Camera& camera = AddCamera();
};

TEST_F(DrawingTest, RightAndUpAreRightAndUpAndOnlyFrontsAreSeen) {
    // The quad covers 0 to 1 both ways, which is pixels 32 to 64. Pixel 48 is its middle, and 16
    // lies on the far side of the origin.
    Transform& quad = AddQuad(kRed, {0.5f, 0.5f, 0}).GetTransform();
    EXPECT_THAT(PixelAt(48, 48), IsColor(kRed));
    EXPECT_THAT(PixelAt(16, 48), IsColor(kBlack));
    EXPECT_THAT(PixelAt(48, 16), IsColor(kBlack));
    // Mirroring reverses the winding of the triangles, yet the front must still count as the
    // front. Only the half turn below shows the back.
    quad.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(PixelAt(48, 48), IsColor(kRed));
    quad.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(PixelAt(48, 48), IsColor(kBlack));
}

TEST_F(DrawingTest, TransparentThingsGoFarToNearBehindSolidOnesUnlessOrdered) {
    AddQuad(kRed.WithAlpha(0.5f), {0, 0, -1}, "Engine/Sprite");
    Renderer& far = AddQuad(kGreen, {0, 0, 1}, "Engine/Sprite");
    // Green is drawn first and red at half alpha over it: 0.5 red and 0.5 green.
    EXPECT_THAT(CenterPixel(), IsColor({0.5f, 0.5f, 0}));
    // The green quad is now drawn last and covers the red one although it is farther away.
    far.sortingOrder = 1;
    EXPECT_THAT(CenterPixel(), IsColor(kGreen));
    AddQuad(kBlue);
    // The solid blue hides the green behind it whatever its order, and the red in front still
    // blends.
    EXPECT_THAT(CenterPixel(), IsColor({0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, MaskDistanceAndViewCull) {
    MeshRenderer& quad = AddQuad(kRed);
    quad.Owner().SetLayer(5);
    camera.layerCullDistances = {0, 0, 0, 0, 0, 11};
    EXPECT_THAT(CenterPixel(), IsColor(kRed));

    // Three pictures follow, each culling the quad for one reason only: too far for its layer (10
    // against 9), layer masked out, and out of view from x = 1.1 on. As no draw call may be added,
    // a quad drawn unseen would fail too.
    const long long before = Graphics::DrawCallCount();
    camera.layerCullDistances[5] = 9;
    CenterPixel();
    camera.layerCullDistances.clear();
    camera.cullingMask = ~(1 << 5);
    CenterPixel();
    camera.cullingMask = -1;
    quad.GetTransform().SetPosition({1.6f, 0, 0});
    CenterPixel();
    EXPECT_EQ(Graphics::DrawCallCount(), before);
}

TEST_F(DrawingTest, BlocksAndOwnMaterialsLeaveTheSharedOneAlone) {
    MeshRenderer& first = AddQuad(kRed, {-0.5f, 0, 0});
    // The first quad has a material of its own before it is copied, so the copy must not end up
    // sharing it: turning the first one blue below leaves the second red.
    first.OwnMaterial();
    auto& second = Instantiate(first.Owner(), {0.5f, 0, 0}, {}).Require<MeshRenderer>();
    second.properties.SetColor("_Color", kGreen);
    EXPECT_THAT(PixelAt(16, 32), IsColor(kRed));
    EXPECT_THAT(PixelAt(48, 32), IsColor(kGreen));

    second.properties.Clear();
    first.OwnMaterial()->SetMainColor(kBlue);
    EXPECT_THAT(PixelAt(16, 32), IsColor(kBlue));
    EXPECT_THAT(PixelAt(48, 32), IsColor(kRed));
}

TEST_F(DrawingTest, LinesAndTiledSpritesCoverTheirPlace) {
    auto& line = Spawn<LineRenderer>();
    line.points = {{-1, -0.5f, 0}, {1, -0.5f, 0}};
    line.startWidth = line.endWidth = 0.25f;
    // The line's middle is at pixel 16 and its width of 0.25 is 8 pixels, so it covers 12 to 20.
    EXPECT_THAT(PixelAt(32, 19), IsColor(kWhite));
    EXPECT_THAT(PixelAt(32, 21), IsColor(kBlack));

    const auto stripes = std::make_shared<PixelTexture>(50, 50);
    stripes->Fill(kRed);
    for (int i = 0; i < 25 * 50; ++i) stripes->SetPixel(i % 25, i / 25, kGreen);
    // The 50 pixel texture is half a unit wide and so takes 16 pixels here, 8 green and 8 red.
    // From 32 that gives green to 40, red to 48 and green to 56, where the size of 0.75 cuts the
    // second tile off.
    auto& sprite = Spawn<SpriteRenderer>();
    sprite.sprite = std::make_shared<Sprite>(stripes, Rect{}, Vector2(0));
    sprite.drawMode = SpriteDrawMode::Tiled;
    sprite.size = {0.75f, 0.5f};
    for (const auto& [x, color] : {std::pair{36, kGreen}, {44, kRed}, {52, kGreen}, {60, kBlack}}) {
        EXPECT_THAT(PixelAt(x, 40), IsColor(color)) << x;
    }
}

TEST_F(DrawingTest, OverlayIsInPixelsAndClipped) {
    struct Panel : DrawSource {
        Panel() { StartDrawing(); }
        void CollectOverlay(DrawList& draws) override {
            // The draw holds bare pointers, so the mesh and the material must be kept alive
            // elsewhere until it is done.
            draws.push_back({.mesh = PrimitiveMesh(Primitive::Quad).get(),
                             .material = Material::Default("Engine/Ui").get(),
                             .matrix = ComposeMatrix({32, 32, 0}, {}, Vector3(40)),
                             .clip = Rect{0, -1, 0.25f, 2}});
        }
    };
    AddQuad(kRed, {0, 0, -9});
    {
        const Panel panel;
        // The clip is in the quad's own units: 0 to 0.25 of a quad 40 pixels wide is 32 to 42,
        // though the whole quad would cover 12 to 52.
        EXPECT_THAT(PixelAt(31, 32), IsColor(kRed));
        EXPECT_THAT(PixelAt(32, 32), IsColor(kWhite));
        EXPECT_THAT(PixelAt(42, 32), IsColor(kRed));
    }
    // The panel's lifetime ended with the block, and its drawing with it.
    EXPECT_THAT(CenterPixel(), IsColor(kRed));
}

TEST_F(DrawingTest, CameraWithATextureDrawsEveryFrameAndNotOnTheScreen) {
    AddQuad(kRed);
    camera.targetTexture = std::make_shared<RenderTexture>(RenderTextureSpec{8, 8, TextureFormat::Rgba8, 24});
    Step();
    EXPECT_THAT(camera.targetTexture->ReadPixels()->Pixel(4, 4), IsColor(kRed));
    EXPECT_THAT(CenterPixel(), IsColor(kBlack));
}

TEST_F(DrawingTest, AmbientSunShadowLightmapAndFogReachThePicture) {
    MeshRenderer& wall = AddQuad(kWhite, {}, "Engine/Lit");
    // Without gloss there is no highlight to add to the sums below.
    wall.SharedMaterial()->SetFloat("_Gloss", 0);
    RenderSettings& settings = GetRenderSettings();
    settings.ambientColor = {0, 0, 0.25f};
    EXPECT_THAT(CenterPixel(), IsColor({0, 0, 0.25f}));

    Light& sun = Spawn<Light>();
    sun.color = kRed;
    sun.shadowDistance = 20;
    sun.GetTransform().SetEulerAngles({0, 60, 0});
    // Light falling in at 60 degrees gives cos 60 = 0.5 of its red, on top of the ambient blue.
    EXPECT_THAT(CenterPixel(), IsColor({0.5f, 0, 0.25f}));
    AddQuad(kWhite, -sun.GetTransform().Forward() * 3.0f);  // out of view, between the sun and the wall
    EXPECT_THAT(CenterPixel(), IsColor({0, 0, 0.25f}));

    const auto baked = std::make_shared<PixelTexture>();
    baked->Fill({0, 0.4f, 0});
    settings.lightmaps = {{baked}};
    wall.lightmapIndex = 0;
    // The lightmap counts double, 2 * 0.4 = 0.8, and takes the place of the ambient light.
    EXPECT_THAT(CenterPixel(), IsColor({0, 0.8f, 0}));

    settings.fog = true;
    settings.fogColor = kRed;
    settings.fogEnd = 20;
    settings.fogDensity = 0.05f;
    // At a distance of 10 the fog is 10 / 20 = 0.5, 1 - exp(-0.5) = 0.393 and 1 - exp(-0.25) =
    // 0.221.
    for (const auto& [mode, amount] : {std::pair{FogMode::Linear, 0.5f},
                                       {FogMode::Exponential, 0.393f},
                                       {FogMode::ExponentialSquared, 0.221f}}) {
        settings.fogMode = mode;
        EXPECT_THAT(CenterPixel(), IsColor({amount, 0.8f * (1 - amount), 0}));
    }
}

TEST_F(DrawingTest, ASceneBringsItsSkyAndTakesItAway) {
    AddQuad(kRed);
    SceneObject& lighting = Build(R"({"name": "Lighting", "components": {"SceneLighting": {"settings":
        {"skybox": {"shader": "Shaders/Engine/Sky", "colors": {"_HorizonColor": "#00ff00"}}}}}})");
    // The quad covers pixels 16 to 48, so column 2 shows what is behind it, and the middle row is
    // the horizon.
    EXPECT_THAT(PixelAt(2, 32), IsColor(kGreen));
    EXPECT_THAT(CenterPixel(), IsColor(kRed));
    lighting.SetActive(false);
    EXPECT_THAT(PixelAt(2, 32), IsColor(kBlack));
}

TEST_F(DrawingTest, ScenesSideBySideGiveUpTheirLightingInAnyOrder) {
    const auto lighting = [this](std::string_view fields) -> SceneLighting& {
        return Build(fmt::format(R"({{"name": "L", "components": {{"SceneLighting": {{{}}}}}}})", fields))
            .Require<SceneLighting>();
    };
    SceneLighting& first = lighting(R"("settings": {"fogEnd": 1}, "pipeline": {})");
    SceneLighting& second = lighting(R"("settings": {"fogEnd": 2})");
    SceneLighting& third = lighting(R"("settings": {"fogEnd": 3}, "pipeline": {})");

    third.SetEnabled(false);
    // Settings and pipeline are looked up separately: the second has the latest settings but no
    // pipeline, so that comes from the first.
    EXPECT_EQ(GetRenderSettings().fogEnd, second.settings.fogEnd);
    EXPECT_EQ(RenderPipeline::Current(), first.pipeline);
    // Taking away the oldest must not disturb the settings of the second, which is still in force.
    first.SetEnabled(false);
    EXPECT_EQ(GetRenderSettings().fogEnd, second.settings.fogEnd);
    EXPECT_NE(RenderPipeline::Current(), first.pipeline);
}

TEST_F(DrawingTest, BlurAndPostProcessingFollowTheCamerasSwitches) {
    BuiltinResources::Add("Settings/RenderPipeline.asset.json", R"({"type": "RenderPipeline", "renderers":
        [{}, {"features": [{"type": "BlurFeature", "name": "Blur", "blurAmount": 20}]}]})");
    AddQuad(kWhite, {-1, 0, 0}).GetTransform().SetLocalScale({2, 2, 1});
    // The white quad ends at column 32, so any white at 35 has been spread there by the blur.
    const auto besideEdge = [this](int y) { return PixelAt(35, y).r; };
    EXPECT_EQ(besideEdge(32), 0);

    camera.rendererIndex = 1;
    EXPECT_GT(besideEdge(32), 0.1f);
    // The cast is unchecked and relies on the asset above: renderer 1, first feature. With the
    // mask at 1 the middle row stays sharp while rows near the border still blur.
    static_cast<BlurFeature&>(*RenderPipeline::Current()->renderers[1]->features[0]).blurMask = 1;
    EXPECT_EQ(besideEdge(32), 0);
    EXPECT_GT(besideEdge(2), 0.1f);

    // There are only two renderers; an index past them must still give a picture.
    camera.rendererIndex = 7;
    EXPECT_THAT(PixelAt(0, 0), IsColor(kWhite));
    camera.postProcessing = true;
    EXPECT_LT(PixelAt(0, 0).r, 0.8f);
}

}  // namespace
}  // namespace tarn
