/*
 * Shows a picture chosen by language and checks that it is replaced when the language changes,
 * first from a built-in resource and then from an offered asset that takes some frames to arrive.
 * Resources, asset table and language list are set up before the object is shown.
 */
#include "ui/text/raw_image_text.h"

#include "engine/assets/builtin_resources.h"
#include "engine/render/pixel_texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/my_tool/state.h"
#include "support/framework.h"
#include "support/keyed_assets.h"
#include "support/ui_test.h"

namespace tarn {
namespace {

using RawImageTextTest = UiTest;

// The width tells the pictures apart once they are loaded: 10 for one language, 20 for the other.
std::string Picture(int width) {
    return std::string(AsText(PixelTexture(width, 4).EncodePng()));
}

TEST_F(RawImageTextTest, ThePictureFollowsTheLanguageUnlessAnotherIsShown) {
    using enum ParseUtility::ELanguage;
    BuiltinResources::Add("Logos/logo_ENU.png", Picture(10));
    OfferAssets({{"logo_CHS.png", Picture(20)}});
    StartRegistry();
    Spawn<ResHotUpdate>().resPathDic = {{"logo_ENU", {false, "logo_ENU", "Logos/logo_ENU"}},
                                        {"logo_CHS", {true}}};
    MyTool::State().curTransLanuauge = {CHS, ENU};

    SceneObject& logo =
        Show(R"({"name": "Logo", "components": {"RawImage": {}, "RawImageText": {"textureName": "logo"}}})");
    EXPECT_EQ(logo.GetLayoutRect().Size(), Vector2(10, 4));
    EXPECT_TRUE(logo.Require<RawImage>().IsRunning());

    MyTool::State().languageIndex = static_cast<int>(CHS);
    logo.Require<RawImageText>().UpdateText();
    // The object is hidden until the new picture has arrived.
    EXPECT_FALSE(logo.IsActive());
    ASSERT_TRUE(StepUntil([&] { return logo.IsActive(); }));
    EXPECT_EQ(logo.GetLayoutRect().Size(), Vector2(20, 4));

    logo.Require<RawImage>().SetTexture(Texture::White());
    logo.Require<RawImageText>().UpdateText();
    // Two frames give a mistaken replacement time to show itself.
    Step(2);
    EXPECT_EQ(logo.Require<RawImage>().GetTexture(), Texture::White());
}

}  // namespace
}  // namespace tarn
