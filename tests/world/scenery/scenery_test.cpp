/*
 * Checks scenery and lighting components by their visible results: the colour at the centre of the
 * picture, the render settings, the scene tree and the log. The lighting tests share a white wall
 * lit by ambient light, so a change of light or lightmap shows directly in the pixel. The scenery
 * tests need no picture and look at playback time, merged bounds and child objects. Several also
 * feed in a bad entry and check that the good ones still work.
 */
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "support/pixel_test.h"
#include "support/test_script.h"
#include "world/camera/camera_setting.h"
#include "world/lighting/lighting_tool.h"
#include "world/lighting/prefab_lightmap_data.h"
#include "world/scenery/load_effect_by_name.h"
#include "world/scenery/playble_refrences.h"

namespace tarn {
namespace {

using namespace testing;
using AssetsScripts::LightingAssets;

class LightingTest : public PixelTest {
protected:
    // A white wall that fills the view, lit by ambient light alone.
    LightingTest() {
        AddCamera();
        wall.GetTransform().SetLocalScale(Vector3(4));
        preset->environmentSource = LightingAssets::EnvironmentSourceType::Color;
    }

    // Built before the constructor's body, which scales it to fill the view.
    SceneObject& wall = Build(
        R"({"name": "Wall", "components": {"MeshRenderer": {"mesh": "Meshes/Quad", "color": "white"}}})");
    const std::shared_ptr<LightingAssets> preset = std::make_shared<LightingAssets>();
};

TEST_F(LightingTest, TheScriptsPresetReachesThePictureAndSetsOnlyWhatItUses) {
    TestScript script(R"(
        static void Apply(Tarn.AssetsScripts.LightingAssets preset, bool fog, CameraSetting camera) {
            preset.AmbientColor = new Color(0, 1, 0, 1);
            preset.Fog = fog;
            preset.FogColor = new Color(1, 0, 0, 1);
            preset.FogMode = FogMode.Exponential;
            preset.Density = camera.visions[0];
            preset.FogEnd = 5;
            Tarn.AssetsScripts.LightingTool.SetLightingData(preset);
            Tarn.AssetsScripts.LightingTool.SetRenderPipeline(null);
        })");
    const auto camera = std::make_shared<CameraSetting>();
    script.Call("Apply", preset, false, camera);
    EXPECT_THAT(CenterPixel(), IsColor(Colors::kGreen));
    // With fog off, the preset's Exponential mode must not reach the scene, which keeps Linear.
    EXPECT_EQ(GetRenderSettings().fogMode, FogMode::Linear);

    script.Call("Apply", preset, true, camera);
    EXPECT_THAT(CenterPixel(), IsColor(Colors::kRed));
    // Exponential fog has no use for an end distance, so the preset's FogEnd of 5 is not applied
    // and the log still shows 300.
    EXPECT_TRUE(log.Has("设置成功:True:Exponential=0=300"));
}

TEST_F(LightingTest, ATemplatesLightmapsJoinTheScenesOnceAndLightIt) {
    const auto blue = std::make_shared<PixelTexture>();
    blue->SetPixel(0, 0, Colors::kBlue);
    // Three lightmaps are already in the scene, so the template's own must be added after index 2.
    GetRenderSettings().lightmaps.resize(3, {std::make_shared<PixelTexture>()});

    auto& data = wall.AddComponent<PrefabLightmapData>();
    // The second entry has no renderer and must be passed over without an error.
    data.m_RendererInfo = {{wall.Require<MeshRenderer>(), 1}, {}};
    data.m_Lightmaps = {std::make_shared<PixelTexture>(), blue};
    // m_Lightmaps2 is still empty while m_Lightmaps has two entries. The lists must be equally
    // long, hence the resize that follows.
    EXPECT_THAT([&] { data.SetLightmaps(); }, ThrowsMessage<Error>(HasSubstr("m_Lightmaps2")));
    data.m_Lightmaps2.resize(2);

    // Hiding the original leaves only the copies in the picture, and the copies start out inactive
    // until they are switched on.
    wall.SetActive(false);
    for (int i = 0; i < 2; ++i) {
        SceneObject& copy = Instantiate(wall);
        copy.SetActive(true);
        // The template's index 1 moves up by the scene's three: 3 + 1 = 4. The second copy must
        // find the same lightmaps there, leaving 3 + 2 = 5 in total instead of 7.
        EXPECT_EQ(copy.Require<MeshRenderer>().lightmapIndex, 4);
    }
    EXPECT_THAT(GetRenderSettings().lightmaps, SizeIs(5));
    EXPECT_THAT(CenterPixel(), IsColor(Colors::kBlue));
}

using SceneryTest = EngineTest;

TEST_F(SceneryTest, APlayListRunsEntriesAtTheirSpeedsAndReportsBadOnes) {
    // The list holds this two-second timeline twice and then an empty entry. Only entry 0 has a
    // speed, -1.
    const std::string timeline = R"({"cues": [{"clip": {"length": 2}}]})";
    auto& list =
        Build(
            fmt::format(R"({{"name": "List", "components": {{"TimelineDirector": {{}}, "PlaybleRefrences": {{
        "playables": [{0}, {0}, null], "speedList": [[0, -1]], "OnStartPlay": true}}}}}})",
                        timeline))
            .Require<PlaybleRefrences>();
    const auto& director = list.Require<TimelineDirector>();
    Run(0.5);
    // At speed -1 playback starts from the end: 2 - 0.5 = 1.5.
    EXPECT_NEAR(director.time, 1.5, 0.03);

    list.PlayIndex = 1;
    // With both flags set, the entry starts and is paused in the same go, so it gets no further
    // than one frame in half a second.
    list.OnStartPlay = list.OnPausePlay = true;
    Run(0.5);
    EXPECT_NEAR(director.time, kFrame, 0.001);

    // Index 2 is the empty entry and index 5 lies past the list. Either one logs an error and does
    // not throw.
    for (const int index : {2, 5}) {
        list.PlayIndex = index;
        list.StartPlay();
    }
    // This object has no director to pause, which is the third error in the list below.
    Spawn<PlaybleRefrences>().PausePlay();
    EXPECT_THAT(log.Lines(LogType::Error),
                ElementsAre("播放列表中序号为2的播放项为空", "播放列表中不存在序号为5的播放项",
                            HasSubstr("SceneSequencer")));
}

TEST_F(SceneryTest, MeshesMergeByMaterialNameWhereTheyStood) {
    const std::string rock = R"("MeshRenderer": {"mesh": "Meshes/Cube", "material": {"name": "Rock"}})";
    const SceneObject& root = Build(fmt::format(R"({{"name": "Reef", "transform": {{"position": [9, 0, 0]}},
        "components": {{"Tool_CombineMesh": {{}}, {0}}}, "children": [
            {{"name": "B", "transform": {{"position": [3, 0, 0]}}, "components": {{{0}}}}},
            {{"name": "Bare", "components": {{"MeshRenderer": {{"mesh": "Meshes/Cube"}}}}}}]}})",
                                                rock));
    Step();
    const Bounds bounds = root.Child("Combine_Rock/Rock").Require<MeshRenderer>().WorldBounds();
    // The root's cube spans 8.5 to 9.5 and B's, at 9 + 3 = 12, spans 11.5 to 12.5. The merged mesh
    // must cover both in world space, so the root's offset may be neither lost nor added twice.
    EXPECT_EQ(std::pair(bounds.min.x, bounds.max.x), std::pair(8.5f, 12.5f));
    // Merged parts lose their renderer or their object, while Bare stays because it has no
    // material to be grouped by.
    EXPECT_TRUE(!root.FindChild("B") && !root.GetComponent<MeshRenderer>() && root.FindChild("Bare"));
    EXPECT_TRUE(log.Has("材质为空：Bare"));
}

TEST_F(SceneryTest, AnEffectReplacesTheLastUnlessItsIdIsWrong) {
    auto& effects = Spawn<LoadEffectByName>();
    effects.effectTrans = effects.GetTransform();
    effects.effectList = {SceneObject::Create("Smoke"), SceneObject::Create("Fire")};
    effects.LoadEffect(0);
    effects.LoadEffect(1);
    // The bad id must be noticed before the current effect is removed, or Fire would be gone
    // below.
    EXPECT_THROW(effects.LoadEffect(2), Error);
    // The replaced effect is looked for only after a frame has passed, which gives its removal
    // time to finish.
    Step();
    EXPECT_THAT(effects.GetTransform().Children(), ElementsAre(Property(&Transform::Name, "Fire (copy)")));
}

}  // namespace
}  // namespace tarn
