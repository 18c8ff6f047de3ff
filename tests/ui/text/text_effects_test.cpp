/*
 * Puts effect components on squares and texts and checks the vertices, materials and pixels they
 * produce, and the addresses that linked buttons open. A test builds an object from JSON with the
 * effect in it, lets a frame pass where a change has to be drawn, and reads the result. With its
 * shadow on, an outline turns a square into two sets of six vertices, the shadow's first and the
 * graphic's own after it.
 */
#include "engine/host/links.h"
#include "engine/render/material.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "support/pixel_test.h"
#include "support/ui_test.h"
#include "ui/text/effects/text_2d_outline.h"

namespace tarn {
namespace {

using namespace testing;

class TextEffectsTest : public UiTest {
protected:
    TextEffectsTest() { UseSample(); }

    // The effect is pasted in as a JSON member after the image, so it needs its name and no braces
    // around the whole.
    Graphic& Square(std::string_view effect, std::string_view size = "[100, 100]") {
        return Show(
                   fmt::format(
                       R"({{"name": "A", "rect": {{"sizeDelta": {}}}, "components": {{"Image": {{}}, {}}}}})",
                       size, effect))
            .Require<Graphic>();
    }
    // A square's vertices go bottom left, top left, top right, bottom right.
    static std::span<const UiVertex> VerticesOf(Graphic& graphic) {
        return graphic.GetRenderer().GetMesh().Vertices();
    }
};

TEST_F(TextEffectsTest, GradientsSpanTheMeshAndBearOneWithoutExtent) {
    const char* twoColors = R"("GradientText": {"topColor": "#ff0000", "bottomColor": "#0000ff"})";
    const char* shifted = R"("UIGradient": {"Offset": 0.5, "gradient": [[0, "#000000"], [1, "#c8c8c8"]]})";
    const char* sideways =
        R"("UIGradient": {"GradientType": "Horizontal", "gradient": [[0, "#000000"], [1, "#c8c8c8"]]})";
    // The grey c8 is 200. With an offset of 0.5 the top right reaches only the middle of the
    // gradient, 100, and the bottom stays at the first key. Where the mesh has no extent along the
    // gradient, all of it takes the colour of the start.
    const std::tuple<const char*, const char*, Color32, Color32> cases[] = {
        {twoColors, "[100, 100]", {0, 0, 255}, {255, 0, 0}},
        {twoColors, "[100, 0]", {0, 0, 255}, {0, 0, 255}},
        {shifted, "[100, 100]", {0, 0, 0}, {100, 100, 100}},
        {sideways, "[100, 0]", {0, 0, 0}, {200, 200, 200}},
        {sideways, "[0, 100]", {0, 0, 0}, {0, 0, 0}}};
    for (const auto& [effect, size, bottomLeft, topRight] : cases) {
        const auto vertices = VerticesOf(Square(effect, size));
        EXPECT_EQ(vertices[0].color, bottomLeft) << effect << size;
        EXPECT_EQ(vertices[2].color, topRight) << effect << size;
    }
}

TEST_F(TextEffectsTest, AnOutlineEnlargesEachTriangleBehindItsShadow) {
    const char* effect =
        R"("Text2DOutline": {"outlineWidth": 10, "bUseShadow": true, "shadowGradient": [[0, "#ff000080"]],
        "shadowOutlineOffset": [3, -3], "bUseTextGradient": true, "textGradient": [[0, "#ffffff"], [1, "#0000ff"]]})";
    Graphic& square = Square(effect);
    square.SetColor({1, 1, 1, 0.5f});
    Step();

    const auto vertices = VerticesOf(square);
    ASSERT_EQ(vertices.size(), 12u);
    // The corner at -50, -50 is moved by the shadow's offset of 3, -3, and the gradient's alpha of
    // 128 is halved by the graphic's 0.5.
    EXPECT_EQ(vertices[0], (UiVertex{{-47, -53, 0}, {255, 0, 0, 64}, {0, 0}, {0, 0}, {1, 1}, {-1, 0}}));
    // The graphic's own corner moves out by the outline's 10 pixels, and its uv by the same share,
    // 10 of 100. Key 1 of the text gradient lies at the bottom, hence the blue.
    EXPECT_EQ(vertices[6].position, Vector3(-60, -60, 0));
    EXPECT_EQ(vertices[6].color, Color32(0, 0, 255, 128));
    EXPECT_LT(glm::distance(vertices[6].uv0, Vector2(-0.1f)), 1e-5);
    EXPECT_LT(glm::distance(vertices[9].uv0, Vector2(1.1f)), 1e-5);

    // Without a size there is no uv per pixel to extend by, and the result must still be a number.
    for (const UiVertex& vertex : VerticesOf(Square(effect, "[0, 0]")))
        EXPECT_FALSE(glm::any(glm::isnan(vertex.uv0)));
}

TEST_F(TextEffectsTest, AShadowWithoutGradientKeysIsDrawnAndAGradientAloneRedrawsNothing) {
    Graphic& square = Square(R"("Text2DOutline": {"bUseShadow": true, "bUseShadowGradient": true})");
    Step();
    ASSERT_EQ(VerticesOf(square).size(), 12u);
    // Without keys the shadow falls back to white.
    EXPECT_EQ(VerticesOf(square)[0].color, Color32(255, 255, 255));

    // The gradients are no part of the settings, so writing them keeps the material and the mesh.
    auto& outline = square.Require<Text2DOutline>();
    const std::shared_ptr<Material> material = square.GetMaterial();
    outline.SetShadowGradient({{{0, Colors::kRed}}});
    outline.SetTextGradient({{{0, Colors::kBlue}}});
    Step();
    EXPECT_EQ(square.GetMaterial(), material);
    EXPECT_EQ(VerticesOf(square)[0].color, Color32(255, 255, 255));
    EXPECT_EQ(VerticesOf(square)[6].color, Color32(255, 255, 255));

    // A change of the settings draws the text anew, with both.
    outline.SetBUseTextGradient(true);
    Step();
    EXPECT_EQ(VerticesOf(square)[0].color, Color32(255, 0, 0));
    EXPECT_EQ(VerticesOf(square)[6].color, Color32(0, 0, 255));
    // The flag is on by now, yet a new gradient alone still redraws nothing: the blue stays.
    outline.SetTextGradient({{{0, Colors::kGreen}}});
    Step();
    EXPECT_EQ(VerticesOf(square)[6].color, Color32(0, 0, 255));
}

TEST_F(TextEffectsTest, EqualOutlinesShareAMaterialUntilTheLastGoes) {
    Graphic& first = Square(R"("Text2DOutline": {"outlineWidth": 2})");
    Graphic& second = Square(R"("Text2DOutline": {"outlineWidth": 2})");
    // Held weakly, so that the test itself does not keep the material alive.
    const std::weak_ptr<Material> shared = first.GetMaterial();
    EXPECT_EQ(second.GetMaterial(), shared.lock());

    // The new width must not be written into the shared material, or the second outline would
    // change as well.
    first.Require<Text2DOutline>().SetOutlineWidth(3);
    EXPECT_EQ(first.GetMaterial()->GetFloat("_OutlineWidth"), 3);
    EXPECT_EQ(second.GetMaterial()->GetFloat("_OutlineWidth"), 2);
    Destroy(second.Require<Text2DOutline>());
    Step(2);
    EXPECT_TRUE(shared.expired());
}

TEST_F(TextEffectsTest, TheOutlineShaderRingsTheGlyph) {
    Show(R"({"name": "A", "components": {"Text": {"text": "■", "fontSize": 60, "alignment": "Center"},
        "Text2DOutline": {"outlineWidth": 5, "outlineColor": "#ff0000"}}})");
    const auto screen = Graphics::CaptureScreen();
    // Walks right from the middle of the glyph to its edge. Three pixels further lies inside the
    // ring of 5; seven pixels further lies beyond it and shows the background.
    int x = 640;
    while (x < 700 && screen->Pixel(x, 360) == Colors::kWhite) ++x;
    EXPECT_GT(x, 650);
    EXPECT_THAT(screen->Pixel(x + 3, 360), IsColor(Colors::kRed));
    EXPECT_THAT(screen->Pixel(x + 7, 360), IsColor(screen->Pixel(0, 0)));
}

TEST_F(TextEffectsTest, AgreementButtonsOpenTheirAddressesWithoutTheLineBreak) {
    struct Opened final : Browser {
        void Open(const std::string& url) override { urls.push_back(url); }
        std::vector<std::string> urls;
    };
    const auto opened = std::make_shared<Opened>();
    Provide<Browser>(opened);

    SceneObject& terms = Show(R"({"name": "Terms", "components": {
        "Text": {"text": "条款 https://a.test/1\r\nhttp://b.test/;ls\nhttp://last.test"},
        "AgreementHyperlink": {"color": "#0a80ff", "btnList": ["@A", "@B", "@C"]}},
        "children": [{"name": "A", "components": {"Button": {}}}, {"name": "B", "components": {"Button": {}}},
                     {"name": "C", "components": {"Button": {}}}]})");
    // Only an address followed by a line break becomes a link. The last one has none, so it stays
    // uncoloured and the third button opens nothing.
    EXPECT_EQ(terms.Require<Text>().GetText(),
              "条款 "
              "<color=#0A80FF>https://a.test/1\r\n</color><color=#0A80FF>http://b.test/;ls\n</color>http://"
              "last.test");
    for (const Ref<Button>& button : terms.GetComponentsBelow<Button>()) button->onClick();
    EXPECT_THAT(opened->urls, ElementsAre("https://a.test/1", "http://b.test/;ls"));
}

}  // namespace
}  // namespace tarn
