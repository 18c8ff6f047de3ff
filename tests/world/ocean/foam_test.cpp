/*
 * Runs the foam generator and the picture-grabbing render feature for real frames and checks the
 * sprites, materials, errors and pixels that come out. Generators get their fields before the
 * first step, because the sprites are read only after one. The error test covers two routes:
 * fields set in code fail during a step, while a scene's fields fail as it is read.
 */
#include "engine/assets/builtin_resources.h"
#include "engine/render/renderer.h"
#include "support/pixel_test.h"
#include "world/ocean/grab_srceen.h"
#include "world/ocean/mul_foam_gen.h"

namespace tarn {
namespace {

class FoamTest : public PixelTest {
protected:
    // The reference lets a test change more fields before it steps.
    MulFoamGen& AddFoam(int count) {
        auto& foam = Spawn<MulFoamGen>();
        foam.FoamSize = count;
        foam.RenderShader = Shader::Require("Ocean/Foam");
        foam.Tex = {Texture::White()};
        return foam;
    }

    static float Alpha(const MulFoamGen::Foam& foam) {
        return foam.Obj->Require<Renderer>().SharedMaterial()->GetFloat("_Alpha");
    }
};

TEST_F(FoamTest, SpritesAreScatteredStaggeredAndStartOver) {
    MulFoamGen& generator = AddFoam(4);
    generator.GetTransform().SetPosition({10, 5, 20});
    generator.GetTransform().SetLocalScale(Vector3(2));
    // Equal ends take the chance out of this range, so z can be checked closely: 20 - 4 = 16, with
    // the scale of 2 playing no part.
    generator.PosRange_Y = {-4, -4};
    StepBy(1.5);

    const auto& foams = generator.foams;
    ASSERT_EQ(foams.size(), 4u);
    EXPECT_EQ(foams[3].Delay_Time, 7.5f);
    EXPECT_EQ(foams[3].Obj->Name(), "Foam 3");
    EXPECT_NEAR(foams[0].origin_pos.x, 12, 1);
    EXPECT_NEAR(foams[0].origin_pos.z, 16, 1e-4);
    EXPECT_EQ(foams[0].Obj->GetTransform().LocalScale(), Vector3(1));
    EXPECT_EQ(Alpha(foams[0]), 0.5f);
    EXPECT_EQ(Alpha(foams[3]), 3);  // for one frame

    StepBy(0.75);
    EXPECT_EQ(Alpha(foams[3]), 0.25f);
}

TEST_F(FoamTest, HiddenSpriteReturnsOnceItsDelayIsOver) {
    MulFoamGen& generator = AddFoam(2);
    StepBy(3);
    MulFoamGen::Foam& foam = generator.foams.at(1);
    foam.Obj->GetTransform().SetPosition({50, 0, 0});
    foam.UpdateHide();
    EXPECT_FALSE(foam.Show);
    // The first call only hides the sprite. It takes the second one to show it again and put it
    // back at origin_pos.
    foam.UpdateHide();
    EXPECT_TRUE(foam.Show);
    EXPECT_EQ(foam.Obj->GetTransform().Position(), foam.origin_pos);
}

TEST_F(FoamTest, NoPicturesAndCountlessSpritesAreErrorsNamingTheField) {
    AddFoam(1).Tex.clear();
    // The largest int, set in code, gets past the check made on scenes and has to be caught in the
    // step.
    AddFoam(2147483647);
    Step();
    EXPECT_THAT(log.Take(LogType::Exception),
                testing::ElementsAre(testing::HasSubstr("MulFoamGen.Tex"),
                                     testing::HasSubstr("MulFoamGen.FoamSize")));
    EXPECT_THAT([&] { Build(R"({"name": "Shoal", "components": {"MulFoamGen": {"FoamSize": 4097}}})"); },
                testing::ThrowsMessage<Error>(
                    testing::HasSubstr("Shoal: MulFoamGen: FoamSize: 4097 is more than 4096")));
}

TEST_F(FoamTest, GrabHoldsTheOpaquePictureForTransparentThings) {
    BuiltinResources::Add(
        "Settings/RenderPipeline.asset.json",
        R"({"type": "RenderPipeline", "renderers": [{"features": [{"type": "GrabSrceen"}]}]})");
    // The shader turns the red rock (1, 0, 0) into blue (0, 0, 1). If the grabbed picture held the
    // water too, a later frame would turn that blue into green.
    BuiltinResources::Add("Lens.shader", R"(
@queue transparent
uniform sampler2D _RefractionTex;
@vertex
void main() { gl_Position = ClipPosition(); }
@fragment
void main() { oColor = texture(_RefractionTex, gl_FragCoord.xy / uTargetSize).gbra; })");
    AddCamera();
    Build(R"({"name": "Rock", "components": {"MeshRenderer":
        {"mesh": "Meshes/Quad", "material": {"shader": "Shaders/Engine/Unlit", "color": "#ff0000"}}}})");
    Build(
        R"({"name": "Water", "components": {"MeshRenderer": {"mesh": "Meshes/Cube", "material": {"shader": "Lens"}}}})");

    std::set<int> textures;
    for (int frame = 0; frame < 6; ++frame, Step()) {
        EXPECT_THAT(CenterPixel(), IsColor(Colors::kBlue));
        textures.insert(GlobalProperties().GetTexture("_RefractionTex")->GetInstanceId());
    }
    // Six frames share at most two textures, so the grab does not make a new one per frame.
    EXPECT_LE(textures.size(), 2u);
}

}  // namespace
}  // namespace tarn
