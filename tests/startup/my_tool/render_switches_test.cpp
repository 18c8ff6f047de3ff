#include "engine/assets/builtin_resources.h"
#include "startup/my_tool/graphics.h"
#include "support/pixel_test.h"

namespace tarn::MyTool {
namespace {

using RenderSwitchesTest = PixelTest;

TEST_F(RenderSwitchesTest, EachSwitchChangesThePicture) {
    BuiltinResources::Add("Settings/RenderPipeline.asset.json", R"({"type": "RenderPipeline", "renderers":
        [{}, {"features": [{"type": "BlurFeature", "name": "Blur"}]}]})");
    Build(R"({"name": "Box", "components": {"MeshRenderer": {"mesh": "Meshes/Cube"}}})");
    Camera& camera = AddCamera();
    camera.background = Colors::kWhite;
    const auto plain = Graphics::CaptureScreen();
    const auto change = [&] { return MeanDifference(*plain, *Graphics::CaptureScreen()); };

    SetBlurAnim(1, "Blur", 0, 30, 1);
    Run(0.2);
    EXPECT_EQ(change(), 0);
    SetCameraRendererIndexs(camera, 1);
    const float begun = change();
    EXPECT_GT(begun, 0);
    Run(1);
    EXPECT_GT(change(), begun * 1.5f);
    EXPECT_NE(GetShaderTexture("_BlurTex"), nullptr);

    SetCameraRendererIndexs(camera, 0);
    SetPostProcessing(camera, true);
    EXPECT_GT(change(), 0.01f);
}

}  // namespace
}  // namespace tarn::MyTool
