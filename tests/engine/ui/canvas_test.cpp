/*
 * Tests the canvas from layout to pixels, mostly on a small screen with one camera and one canvas
 * that the fixture sets up. Objects are built from JSON or the control factory, a step brings
 * layout and graphics up to date, and then pixels, raycasts or counters are read. The counters
 * cover draw calls, batch merges and mesh fills, and show that unchanged parts cost nothing.
 * Late-bound sprites, the scaler, the glyph sheet and font files have tests of their own.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/assets/builtin_resources.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/canvas/canvas_batches.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/controls/control_factory.h"
#include "engine/ui/events/ui_raycast.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/glyph_sheet.h"
#include "engine/ui/text/text.h"
#include "support/pixel_test.h"

namespace tarn {
namespace {

// Tells how often its mesh is rebuilt, while drawing like any plain graphic.
struct CountingGraphic final : Graphic {
    void FillMesh(MeshBuilder& mesh) override {
        ++fills;
        Graphic::FillMesh(mesh);
    }
    int fills = 0;
};

class CanvasTest : public PixelTest {
protected:
    // The step is needed because a new object has no finished layout or mesh before it.
    SceneObject& Show(std::string_view json) {
        SceneObject& object = Build(json, canvas.GetTransform());
        Step();
        return object;
    }

    // The counter keeps running across draws, so the difference is what one screen takes.
    long long DrawCalls() {
        const long long before = Graphics::DrawCallCount();
        Graphics::DrawScreen();
        return Graphics::DrawCallCount() - before;
    }

    // Made before the canvas, since members are initialised in the order of their declaration.
    Camera& camera = AddCamera();
    Canvas& canvas = SceneObject::CreateUi("Canvas").AddComponent<Canvas>();
};

TEST_F(CanvasTest, AThousandImagesOfOneAtlasTakeOneDrawCall) {
    // The camera's own draws are measured first and taken off below.
    const long long withoutUi = DrawCalls();
    const auto sheet = std::make_shared<PixelTexture>(8, 8);
    for (int i = 0; i < 1000; ++i) {
        // A new Sprite for every image: what lets them share a call is the common texture, not the
        // sprite object.
        ControlFactory::MakeImage(canvas.GetTransform())
            .SetSprite(std::make_shared<Sprite>(sheet, Rect{i % 8 * 1.0f, 0, 1, 1}));
    }
    Step();
    EXPECT_EQ(DrawCalls() - withoutUi, 1);
}

TEST_F(CanvasTest, OnlyWhatChangedIsRebuilt) {
    auto& still = SceneObject::CreateUi("Still", canvas.GetTransform()).AddComponent<CountingGraphic>();
    auto& busy = SceneObject::CreateUi("Busy", canvas.GetTransform()).AddComponent<CountingGraphic>();
    Show(R"({"name": "Label", "components": {"Text": {"text": "a"}}})");
    const auto mergesOfAFrame = [&] {
        const long long before = CanvasBatches::MergeCount();
        Step();
        Graphics::DrawScreen();
        return CanvasBatches::MergeCount() - before;
    };
    EXPECT_EQ(mergesOfAFrame(), 2);
    // A frame without changes merges nothing.
    EXPECT_EQ(mergesOfAFrame(), 0);
    canvas.mode = CanvasMode::Camera;
    canvas.camera = camera;
    camera.GetTransform().SetEulerAngles({10, 20, 30});
    // The change of mode may cost merges, so this count is dropped. The next frame must be free
    // although the canvas now follows a turned camera.
    mergesOfAFrame();
    EXPECT_EQ(mergesOfAFrame(), 0);

    busy.GetLayoutRect().SetAnchoredPosition({5, 0});
    // Moving merges again but keeps the mesh, so fills stays at 1.
    EXPECT_EQ(mergesOfAFrame(), 1);
    EXPECT_EQ(busy.fills, 1);
    busy.SetColor(Colors::kRed);
    busy.GetLayoutRect().SetSizeDelta({9, 9});
    // Colour and size change in the same frame and share one refill and one merge.
    EXPECT_EQ(mergesOfAFrame(), 1);
    EXPECT_EQ(busy.fills, 2);
    EXPECT_EQ(still.fills, 1);
}

TEST_F(CanvasTest, MasksGroupsAndSortingShowInEveryMode) {
    // Above comes first among the children and would lie under Window; its own sorting order lifts
    // it. It covers the lower left 8 by 8 pixels, with its centre at (4, 4).
    Show(R"({"name": "Above", "rect": {"anchor": [0, 0], "sizeDelta": [8, 8]},
        "components": {"Canvas": {"hasOwnOrder": true, "sortingOrder": 1}, "Image": {"color": "#00ff00"}}})");
    Show(
        R"({"name": "Window", "rect": {"stretch": [0, 0, 32, 0]}, "components": {"RectMask": {}, "CanvasGroup": {"alpha": 0.5}},
        "children": [{"name": "Red", "rect": {"sizeDelta": [200, 200]}, "components": {"Image": {"color": "#ff0000"}}}]})");
    canvas.camera = camera;
    canvas.cameraDistance = 10;

    // A world canvas stays where the camera's has been put.
    for (const CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera, CanvasMode::World}) {
        SCOPED_TRACE(static_cast<int>(mode));
        canvas.mode = mode;
        Step();
        EXPECT_THAT(PixelAt(31, 40), IsColor({0.5f, 0, 0}));
        EXPECT_THAT(PixelAt(32, 40), IsColor(Colors::kBlack));
        EXPECT_THAT(PixelAt(4, 4), IsColor(Colors::kGreen));

        // Raycasts must agree with the picture: the upper canvas is hit first, and Red is not hit
        // where the mask hides it.
        EXPECT_EQ(RaycastUi({4, 4}).at(0).object->Name(), "Above");
        EXPECT_EQ(RaycastUi({30, 40}).at(0).object->Name(), "Red");
        EXPECT_TRUE(RaycastUi({34, 40}).empty());
        EXPECT_LT(glm::distance(ScreenCenterOf(canvas.Child("Above").GetLayoutRect()), {4, 4}), 0.01f);
    }
}

TEST_F(CanvasTest, ImageModesDrawTheirParts) {
    // A red rim of two pixels around blue.
    const auto texture = std::make_shared<PixelTexture>(8, 8);
    // Nearest filtering keeps the edge between red and blue sharp when the picture is enlarged.
    texture->SetFilter(TextureFilter::Nearest);
    texture->Fill(Colors::kRed);
    // Sixteen steps walk a 4 by 4 block from (2, 2) to (5, 5).
    for (int i = 0; i < 16; ++i) texture->SetPixel(2 + i % 4, 2 + i / 4, Colors::kBlue);
    auto& image = Show(R"({"name": "A", "rect": {"stretch": [0, 0, 0, 0]}, "components": {"Image": {}}})")
                      .Require<Image>();
    image.SetSprite(std::make_shared<Sprite>(texture, Rect{}, Vector2(0.5f), Vector4(2)));

    image.SetMode(ImageMode::Sliced);
    Step();
    // Sliced keeps the rim two pixels wide, so x = 3 is already blue. Plain stretching from 8 to
    // 64 would make the rim 16 wide.
    EXPECT_THAT(PixelAt(1, 30), IsColor(Colors::kRed));
    EXPECT_THAT(PixelAt(3, 30), IsColor(Colors::kBlue));

    image.SetMode(ImageMode::Filled);
    image.SetFillAmount(0.3f);
    // Each case has a pixel just inside the fill and one outside it. On 64 pixels 0.3 makes 19.2,
    // so from the left 18 is drawn and 20 is not; from the top the fill ends at 44.8. Round the
    // centre it is 108 degrees from the top, which ends at about y = 22 on the right edge.
    const std::tuple<FillDirection, glm::ivec2, glm::ivec2> cases[] = {
        {FillDirection::LeftToRight, {18, 2}, {20, 2}},
        {FillDirection::TopToBottom, {2, 46}, {2, 44}},
        {FillDirection::Clockwise, {62, 26}, {62, 18}},
        {FillDirection::CounterClockwise, {1, 62}, {40, 62}}};
    for (const auto& [direction, drawn, left] : cases) {
        image.SetFillDirection(direction);
        Step();
        EXPECT_THAT(PixelAt(drawn.x, drawn.y), IsColor(Colors::kRed));
        EXPECT_THAT(PixelAt(left.x, left.y), IsColor(Colors::kBlack));
    }
}

TEST_F(CanvasTest, ALateBoundSpriteAppearsWithItsAtlas) {
    AtlasRequests::Answer answer;
    Service<AtlasRequests>().requested.AddListener([&](const std::string&, auto reply) { answer = reply; });
    ControlFactory::MakeImage(canvas.GetTransform()).SetSprite(Sprite::LateBound("Icons", "dot"));
    Step(2);
    // While the atlas is awaited nothing is drawn, not even a white box.
    EXPECT_THAT(CenterPixel(), IsColor(Colors::kBlack));

    const auto atlas = std::make_shared<SpriteAtlas>();
    atlas->texture = Texture::White();
    atlas->sprites["dot"] = {{0, 0, 1, 1}};
    // The image is not touched again; the answer alone must make it redraw.
    answer(atlas);
    Step();
    EXPECT_THAT(CenterPixel(), IsColor(Colors::kWhite));
}

TEST_F(CanvasTest, TheScalerFollowsTheScreen) {
    auto& scaler = canvas.Owner().AddComponent<CanvasScaler>();
    Screen() = {2400, 1080};
    // The sizes fit a reference of 1280 by 720, which gives factors of 2400 / 1280 = 1.875 and
    // 1080 / 720 = 1.5. Expand divides by the smaller and gets 1600 by 720, Shrink by the larger
    // and gets 1280 by 576. A match of 0 follows the width, 1 the height.
    const std::tuple<CanvasScaling, float, Vector2> cases[] = {{CanvasScaling::Expand, 0, {1600, 720}},
                                                               {CanvasScaling::Shrink, 0, {1280, 576}},
                                                               {CanvasScaling::Match, 0, {1280, 576}},
                                                               {CanvasScaling::Match, 1, {1600, 720}},
                                                               {CanvasScaling::Constant, 0, {2400, 1080}}};
    for (const auto& [scaling, match, size] : cases) {
        scaler.scaling = scaling;
        scaler.match = match;
        Step();
        EXPECT_LT(glm::distance(canvas.GetLayoutRect().Size(), size), 0.01f);
    }
}

TEST_F(CanvasTest, TextStaysCrispBetweenPixelsAndSurvivesAFullGlyphSheet) {
    SceneObject& label =
        Show(R"({"name": "A", "rect": {"sizeDelta": [60, 60]}, "components": {"Text": {"text": "海 Sea"}}})");
    const auto first = Graphics::CaptureScreen();
    // Makes sure that there is text to see, as two empty pictures would also be equal below.
    EXPECT_GT(MeanDifference(*first, PixelTexture(kScreenSize, kScreenSize)), 0.01f);

    // Less than half a pixel each way, so the glyphs must snap back to the same pixels.
    label.GetLayoutRect().SetAnchoredPosition({0.3f, -0.4f});
    // Far off the screen, so it fills the glyph sheet without appearing in the second picture.
    Text& huge =
        Show(
            R"({"name": "B", "rect": {"anchoredPosition": [9000, 0]}, "components": {"Text": {"fontSize": 250,
        "horizontalOverflow": "Overflow", "text": "黎明时分舰队离开了港口面上风平浪静瞭望手却在东南方发现"}}})")
            .Require<Text>();
    // The sheet must really have overflowed, or the comparison that follows would prove nothing
    // about it.
    ASSERT_GT(Service<GlyphSheet>().Edition(), 0);
    EXPECT_EQ(MeanDifference(*first, *Graphics::CaptureScreen()), 0);
    // Four vertices make the first glyph's quad, which must keep its large size on the canvas.
    EXPECT_GT(BoundsOf(std::span(huge.Generator().Vertices()).first(4)).width, 200);
}

TEST_F(CanvasTest, AFontFileIsAnAssetAndADamagedOneAnErrorThatNamesIt) {
    BuiltinResources::Add("Fonts/Whole.ttc", Files::ReadText(Font::kDefaultPath));
    EXPECT_EQ(BuiltinResources::Require<Font>("Fonts/Whole")->Advance(U'海'), 1);

    BuiltinResources::Add("Fonts/Torn.ttf", "not a font");
    // Get gives null for a font that cannot be read and logs the file's name, where Require is
    // used for one that must exist.
    EXPECT_EQ(BuiltinResources::Get<Font>("Fonts/Torn"), nullptr);
    EXPECT_TRUE(log.Has("Fonts/Torn.ttf"));
    log.Take(LogType::Exception);
}

}  // namespace
}  // namespace tarn
