/*
 * Runs the processor-driven ocean, whose waves are worked out on a worker thread and reach the
 * mesh some frames later. Tests therefore set fields before the first step and then step until a
 * vertex moves, instead of counting frames. The remaining tests cover destruction during that
 * work, limits on the grid size, and single values of the spectrum.
 */
#include "world/ocean/phillips_ocean.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/pixel_texture.h"
#include "support/engine_test.h"

namespace tarn::PhillipsOcean {
namespace {

class CpuOceanThreadsTest : public EngineTest {
protected:
    CpuOceanThreadsTest() {
        ocean.m_mat = Material::Create("Ocean/Water");
        ocean.m_waveAmp = 0.0002f;
    }

    // One vertex serves as a probe: when its height changes, a new evaluation has reached the
    // mesh.
    float Height() const { return ocean.m_mesh->Data().vertices[5].y; }

    Ocean& ocean = Spawn<Ocean>();
};

TEST_F(CpuOceanThreadsTest, StartLaysOutTheGridAndTheFresnelLookUp) {
    ocean.m_offset = {1, 2};
    Step();
    // Grids are 64 wide and laid out two to a row around the origin: x = -64 + 1, y = 2. Grid 2
    // starts the second row, at z = 0.
    EXPECT_EQ(ocean.Child("Ocean grid 0").GetTransform().Position(), Vector3(-63, 2, -64));
    EXPECT_EQ(ocean.Child("Ocean grid 2").GetTransform().Position(), Vector3(-63, 2, 0));
    EXPECT_EQ(ocean.m_oceanGrid.at(3)->Require<MeshRenderer>().SharedMaterial(), ocean.m_mat);
    EXPECT_EQ(ocean.m_mesh->IndexCount(), 6 * 65 * 65);

    const auto& fresnel = dynamic_cast<PixelTexture&>(*ocean.m_mat->GetTexture("_FresnelLookUp"));
    // The table runs from full reflection at texel 0 down to about 2 percent at its last texel,
    // 511.
    EXPECT_NEAR(fresnel.Pixel(511, 0).a, 0.0211f, 0.003f);
    EXPECT_NEAR(fresnel.Pixel(0, 0).a, 1, 0.003f);
}

TEST_F(CpuOceanThreadsTest, WavesKeepArrivingAndTilesJoinAtARoundedSize) {
    ocean.N = 12;
    Step();
    for (int evaluation = 0; evaluation < 3; ++evaluation) {
        // The capture takes the height once per round, so each round waits for a fresh result, not
        // the one already seen.
        ASSERT_TRUE(StepUntil([&, last = Height()] { return Height() != last; }));
    }

    const MeshData& mesh = ocean.m_mesh->Data();
    // N = 12 is rounded up to 16, and one extra row and column close the tile: 17 vertices a side.
    ASSERT_EQ(mesh.vertices.size(), 17u * 17);
    for (int i = 0; i <= 16; ++i) {
        // Opposite edges must match when moved by the tile's length of 64, or gaps would open
        // between neighbouring grids.
        EXPECT_LT(glm::distance(mesh.vertices[i * 17] + Vector3(64, 0, 0), mesh.vertices[i * 17 + 16]),
                  1e-4f);
        EXPECT_LT(glm::distance(mesh.vertices[i] + Vector3(0, 0, 64), mesh.vertices[i + 16 * 17]), 1e-4f);
        EXPECT_EQ(mesh.normals[i], mesh.normals[i + 16 * 17]);
    }
}

TEST_F(CpuOceanThreadsTest, MayBeDestroyedWhileItsWorkerRuns) {
    // A large field keeps the worker busy longer, making it likely that it is still running when
    // the ocean goes.
    ocean.N = 256;
    Step();
    const Ref<Ocean> handle = ocean;
    Destroy(ocean.Owner());
    Step(2);
    EXPECT_FALSE(handle);
}

TEST_F(CpuOceanThreadsTest, ALargeFieldIsRefusedBeforeItTakesMemory) {
    EXPECT_THROW(WaveField({.N = 1025}), Error);
    ocean.N = 4096;
    Step();
    EXPECT_THAT(log.Take(LogType::Exception), testing::ElementsAre(testing::HasSubstr("N = 4096")));

    // Written in a scene, such counts are refused as it is read.
    const std::pair<const char*, const char*> refused[] = {
        {R"("N": 4096)", "N: 4096 is not from 1 to 1024"},
        {R"("N": 0)", "N: 0 is not"},
        {R"("m_numGridsZ": 257)", "m_numGridsZ: 257 is more than 256"},
    };
    for (const auto& [fields, error] : refused) {
        const std::string scene =
            fmt::format(R"({{"name": "Sea", "components": {{"PhillipsOcean.Ocean": {{{}}}}}}})", fields);
        EXPECT_THAT([&] { Build(scene); }, testing::ThrowsMessage<Error>(testing::HasSubstr(
                                               std::string("Sea: PhillipsOcean.Ocean: ") + error)));
    }
}

TEST_F(CpuOceanThreadsTest, SpectrumFollowsItsFormulaAndIsTheSameInEveryRun) {
    const WaveField field({}), again({});
    EXPECT_EQ(field.PhillipsSpectrum(32, 32), 0);
    // The middle of the 64 x 64 spectrum, (32, 32), is the wave number 0, so (33, 33) is the wave
    // (1, 1). Its opposite (31, 31) is equally strong, and (33, 31), across the wind, has nothing.
    EXPECT_NEAR(field.PhillipsSpectrum(33, 33), 5369.5, 5);  // along the wind
    EXPECT_FLOAT_EQ(field.PhillipsSpectrum(31, 31), field.PhillipsSpectrum(33, 33));
    EXPECT_NEAR(field.PhillipsSpectrum(33, 31), 0, 1e-6);
    // Frequencies are rounded down to whole multiples of a base: sqrt(9.81 * 2 * pi / 64) is about
    // 0.981, or 31.2 times 0.0314, which becomes 31 times.
    EXPECT_FLOAT_EQ(field.Dispersion(33, 32), 31 * 0.03141593f);
    EXPECT_EQ(field.InitSpectrum(35, 34, 1), again.InitSpectrum(35, 34, 1));
}

}  // namespace
}  // namespace tarn::PhillipsOcean
