/*
 * Brings up an ocean with small maps and checks its patches, materials, spectrum, baked foam
 * pictures and field limits. The component is added to an inactive object, so a test can set
 * fields first; activating it then makes the patches and bakes the pictures, and steps advance the
 * waves. The bake uses relative paths, so each test works in a folder of its own. Limits on counts
 * are tested separately, by reading scenes whose object stays inactive.
 */
#include "world/ocean/ocean_renderer.h"

#include "engine/base/files.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "support/pixel_test.h"
#include "support/wave_shaders.h"

namespace tarn {
namespace {

using testing::HasSubstr;

class OceanRendererTest : public PixelTest {
protected:
    // The bake writes below the working directory.
    OceanRendererTest() {
        std::filesystem::current_path(folder.Path());
        // Must come before AddComponent, or the ocean would start with its fields still unset.
        object.SetActive(false);
        ocean = object.AddComponent<OceanRenderer>();
        // The cast assigns only the wave settings and leaves the component's other fields alone.
        static_cast<WaveSettings&>(*ocean) = WithWaveShaders({.resolution = 4, .length = 12, .wind = {5, 2}});
        ocean->unitWidth = 4;
        ocean->RenderMat = Shader::Require("Ocean/Surface");
        ocean->FoamHeightGenShader = Shader::Require("Ocean/FoamHeight");
        ocean->FoamNormalGenShader = Shader::Require("Ocean/FoamNormal");
        ocean->FoamTexesSize = {4, 4};
    }
    // The working directory belongs to the whole process, so later tests would otherwise start in
    // this test's folder.
    ~OceanRendererTest() override { std::filesystem::current_path(startFolder); }

    Material& PatchMaterial(int index) {
        return *ocean->m_ocean_patches.at(index)->Require<MeshRenderer>().SharedMaterial();
    }
    Color InitialTexel() { return ocean->waves->initialTexture->ReadPixels()->Pixel(1, 1); }

    // Initialised before the constructor's body runs, so it still holds the directory from before
    // the change.
    const std::filesystem::path startFolder = std::filesystem::current_path();
    SceneObject& object = SceneObject::Create("Ocean");
    Ref<OceanRenderer> ocean;
};

TEST_F(OceanRendererTest, PatchesShareAMeshAndGetTheMapsInTheFirstFrame) {
    ocean->tile_patch = {2, 3};
    ocean->tile = 2;
    ocean->patch_offset = {100, 1, 0};
    object.GetTransform().SetPosition({0, 0, 7});
    object.SetActive(true);

    ASSERT_EQ(ocean->m_ocean_patches.size(), 6u);
    const SceneObject& last = object.Child("ocean patch 5");
    // Patch 5 has index (1, 2). The numbers fit a step of 24, length 12 times tile 2: x = 100 + 24
    // and z = 2 * 24.
    EXPECT_EQ(last.GetTransform().Position(), Vector3(124, 1, 48));
    EXPECT_EQ(PatchMaterial(5).GetVector("_TilePathInfo"), Vector4(1, 2, 2, 2));
    EXPECT_EQ(ocean->CalOceanPathInfo().OceanPatchPos, Vector3(100, 1, 7));
    EXPECT_EQ(ocean->CalOceanPathInfo().OceanPatchSize, Vector2(32, 48));
    const auto mesh = last.Require<MeshRenderer>().mesh;
    EXPECT_EQ(mesh, object.Child("ocean patch 0").Require<MeshRenderer>().mesh);
    // Resolution 4 times tile 2 gives 8 vertices a side, so 7 x 7 squares of 6 indices.
    EXPECT_EQ(mesh->IndexCount(), 6 * 7 * 7);

    EXPECT_EQ(PatchMaterial(0).GetTexture("_Height"), nullptr);
    // Counted from after the activation, so that the bake's own draws stay out of the number.
    const long long before = Graphics::DrawCallCount();
    Step();
    EXPECT_EQ(Graphics::DrawCallCount() - before, 4 * 5 + 5);
    EXPECT_EQ(PatchMaterial(0).GetTexture("_Height"), ocean->waves->heightTexture);

    // Setting the field alone leaves the material at 64. The new value arrives only after
    // OnFieldsLoaded.
    ocean->Glossiness = 9;
    Step();
    EXPECT_EQ(PatchMaterial(0).GetFloat("_Glossiness"), 64);
    ocean->OnFieldsLoaded();
    Step();
    EXPECT_EQ(PatchMaterial(0).GetFloat("_Glossiness"), 9);
}

TEST_F(OceanRendererTest, OnlyLengthWindAndAmplitudeRebuildTheSpectrum) {
    object.SetActive(true);
    const float first = InitialTexel().r;
    ASSERT_NE(first, 0);
    ocean->amplitude = 4;
    Step();
    // The amplitude enters by its square root: going from 1 to 4 doubles the texel.
    EXPECT_NEAR(InitialTexel().r / first, 2, 1e-3);

    // The cleared texture is a marker: a rebuilt spectrum would fill it again, so a 0 after the
    // step shows that choppiness caused no rebuild.
    ocean->waves->initialTexture->Clear(Colors::kClear);
    ocean->choppiness = 0.1f;
    Step();
    EXPECT_EQ(InitialTexel().r, 0);
    EXPECT_EQ(ocean->waves->spectrumMat.GetFloat("_Choppiness"), 0.1f);
    EXPECT_EQ(ocean->waves->heightMat.GetFloat("_Choppiness"), 1.5f);
}

TEST_F(OceanRendererTest, PhasesAddUpAtTheSpeedOfDeepWaterWaves) {
    object.SetActive(true);
    for (int frame = 0; frame < 3; ++frame) StepBy(0.1);
    // Deep water gives frequency = sqrt(g * k) with k = 2 * pi / 12, about 2.266. After three
    // steps of 0.1 the phase is about 0.68, and the texel holds twice that, 1.36.
    const float frequency = std::sqrt(9.81f * 2 * kPi / 12);
    EXPECT_NEAR(ocean->waves->pingPhaseTexture->ReadPixels()->Pixel(1, 0).r, frequency * 0.3f * 2, 1e-3);
}

TEST_F(OceanRendererTest, BakeMeasuresTheCollidersBelowAndSavesFivePictures) {
    Collider& reef = Spawn<Collider>("Reef");  // under the texel (1, 2), 8 units down
    reef.GetTransform().SetPosition({4, -8.5f, 8});
    object.SetActive(true);

    // Texels lie 4 units apart, so (1, 2) looks down from (4, 0, 8) and meets the reef at -8,
    // stored as 0.25. A texel with nothing below it stores 1.
    EXPECT_NEAR(ocean->FoamTerrianHeightTex->Pixel(1, 2).r, 0.25f, 0.004f);
    EXPECT_EQ(ocean->FoamTerrianHeightTex->Pixel(2, 1).r, 1);
    // The gradient is the next texel minus this one, x in red and z in blue. At (0, 2) that is
    // 0.25 - 1 = -0.75 in x; at (1, 2) it is 1 - 0.25 = 0.75 both ways.
    EXPECT_THAT(ocean->FoamTerrianGradTex->Pixel(0, 2), IsColor({-0.75f, 0, 0}));
    EXPECT_THAT(ocean->FoamTerrianGradTex->Pixel(1, 2), IsColor({0.75f, 0, 0.75f}));
    EXPECT_EQ(ocean->FoamTerrianGradTex->Pixel(3, 3), Colors::kBlack);
    EXPECT_LT(ocean->FoamHeightTex->ReadPixels()->Pixel(1, 2).b, 0.9f);
    EXPECT_LT(ocean->FoamNormalTex->ReadPixels()->Pixel(0, 2).r, 0.4f);
    EXPECT_TRUE(log.Has(" Origin pos : (4.00, 0.00, 8.00) Hit pos : (4.00, -8.00, 8.00) distacnce : "));

    for (const char* name : {"SkewLutTex", "HeightTex", "FoamHeightPng", "GradTex", "FoamNormalTex"}) {
        const auto path = folder / fmt::format("Assets/Res/Effects/Textures/FFTOcean/{}.png", name);
        EXPECT_NO_THROW(PixelTexture::Decode(Files::ReadBytes(path))) << name;
    }
}

TEST_F(OceanRendererTest, SkewLookupUndoesTheSkew) {
    ocean->B = 0.5f;
    ocean->K = 0.01f;
    ocean->GenSkewLutTex();
    EXPECT_NEAR(ocean->CalSkewLut(2), 1.4941f, 1e-3);
    // The table is the inverse of CalSkewLut. Its 512 texels span 2 * pi, so 1.4941 falls on texel
    // 122, which must give back the 2.
    EXPECT_NEAR(ocean->SkewLutTex->Pixel(RoundToInt(1.4941 / (2 * kPi) * 512), 0).r, 2, 0.02f);
}

TEST_F(OceanRendererTest, UnwritableFolderIsOnlyAWarning) {
    // A plain file named Assets keeps the folder from being made, so each of the five pictures
    // fails to save. The ocean must still get its patch.
    Files::Save(folder / "Assets", "a file in the way");
    object.SetActive(true);
    EXPECT_EQ(log.Lines(LogType::Warning).size(), 5u);
    EXPECT_EQ(ocean->m_ocean_patches.size(), 1u);
}

// As the scene is read, before anything is made.
TEST_F(OceanRendererTest, CountsThatNoSceneMayHaveAreErrorsNamingTheField) {
    // The fields under test come after the default FoamTexesSize, so where they repeat that key
    // the later value has to win.
    const auto read = [&](std::string_view fields) {
        Build(fmt::format(R"({{"name": "Sea", "active": false, "components": {{"OceanRenderer": {{
            "FoamTexesSize": [4, 4], {}}}}}}})",
                          fields));
    };
    // Values right at the limits: 64 * 64 = 4096 patches and 256 * 4 = 1024 vertices a side. A
    // negative patch count is let through, and 1024.5 still counts as 1024.
    for (const char* largest :
         {R"("tile_patch": [64, 64])", R"("tile_patch": [-5, 4096])", R"("resolution": 256, "tile": 4)",
          R"("resolution": 2)", R"("FoamTexesSize": [1024, 1])", R"("FoamTexesSize": [1, 1024.5])"}) {
        EXPECT_NO_THROW(read(largest)) << largest;
    }
    // Both the product and each single count are limited: 0 x 1000000000 makes no patches at all
    // and is refused all the same.
    const std::pair<const char*, const char*> refused[] = {
        {R"("tile_patch": [3000, 3000])", "tile_patch: 3000 x 3000 patches are more than 4096"},
        {R"("tile_patch": [64, 65])", "tile_patch: 64 x 65 patches"},
        {R"("tile_patch": [0, 1e9])", "tile_patch: 0 x 1000000000 patches"},
        {R"("resolution": 257)", "resolution: 257 is not from 2 to 256"},
        {R"("resolution": 1)", "resolution: 1 is not"},
        {R"("resolution": 256, "tile": 5)", "tile: 5 with a resolution of 256 is not from 1 to 4"},
        {R"("tile": 0)", "tile: 0 with"},
        {R"("FoamTexesSize": [1025, 1])", "FoamTexesSize: 1025 x 1 is not from 1 x 1 to 1024 x 1024"},
        {R"("FoamTexesSize": [4, 0.5])", "FoamTexesSize: 4 x 0.5"},
    };
    for (const auto& [fields, error] : refused) {
        const std::string written = fields;  // clang 14 cannot capture a structured binding
        EXPECT_THAT([&] { read(written); },
                    testing::ThrowsMessage<Error>(HasSubstr(std::string("Sea: OceanRenderer: ") + error)));
    }
}

TEST_F(OceanRendererTest, MissingShaderIsOneErrorNamingTheField) {
    ocean->fftShader = nullptr;
    object.SetActive(true);
    // Two frames but a single exception: the failure must not be logged again in each frame.
    Step(2);
    EXPECT_THAT(log.Take(LogType::Exception), testing::ElementsAre(HasSubstr("fftShader")));
}

}  // namespace
}  // namespace tarn
