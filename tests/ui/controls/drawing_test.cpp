/*
 * Draws lines, a triangle and a polygon on a 300 by 200 shape and measures the result. Lines are
 * child images and are checked through their world corners; the other two write a mesh, which is
 * read from the renderer. The polygon's mesh is read after a step, the triangle's straight after
 * Refresh.
 */
#include "engine/ui/canvas/canvas_renderer.h"
#include "support/ui_test.h"
#include "ui/controls/drawing/draw_graphic.h"
#include "ui/controls/drawing/ui_draw_line.h"
#include "ui/controls/drawing/ui_polygon.h"

namespace tarn {
namespace {

class DrawingTest : public UiTest {
protected:
    template <class T>
    T& Add() {
        return Show(
                   R"({"name": "Shape", "rect": {"anchor": [0, 0], "pivot": [0.5, 0.5], "sizeDelta": [300, 200]}})")
            .AddComponent<T>();
    }
};

TEST_F(DrawingTest, LinesReachTheirEndsAndSpareImagesAreHidden) {
    auto& drawing = Add<TarnFrame::DrawLine::UIDrawLine>();
    // The sample leaves several images behind. The single line below reuses the first, and the
    // spare ones are kept with a scale of zero.
    drawing.DrawSample();
    drawing.lines = {{{10, 20, 0}, {40, 60, 0}, 2, Colors::kRed}};
    drawing.Draw();

    const auto corners = drawing.GetTransform().GetChild(0).GetLayoutRect().WorldCorners();
    // Corners 2 and 3 bound the image's far edge, so their midpoint is the line's end, measured
    // from the shape's lower left corner.
    const Vector3 end = (corners[2] + corners[3]) / 2.0f - drawing.GetLayoutRect().WorldCorners()[0];
    EXPECT_LT(glm::distance(end, Vector3(40, 60, 0)), 0.01f);
    EXPECT_EQ(drawing.GetTransform().GetChild(3).LocalScale(), Vector3(0));
}

TEST_F(DrawingTest, ATriangleTakesTheFirstThreePoints) {
    auto& shape = Add<DrawGraphic>();
    shape.listPos = {{0, 0, 0}, {30, 0, 0}};
    shape.Refresh();
    EXPECT_EQ(shape.GetRenderer().GetMesh().VertexCount(), 0);

    shape.listPos.insert(shape.listPos.end(), {{0, 40, 0}, {99, 99, 0}});
    shape.Refresh();
    EXPECT_EQ(shape.GetRenderer().MeshBounds(), (Rect{0, 0, 30, 40}));
    EXPECT_EQ(shape.GetRenderer().GetMesh().Vertices()[0].color, Color32(Colors::kRed));
}

TEST_F(DrawingTest, APolygonsCornersLieAtTheirOwnDistances) {
    auto& shape = Add<UIPolygonTest>();
    // The unit is half the shorter side, 100. Opposite corners at 1 span 200 across, and those at
    // 0.5 span 100 upwards.
    shape.DrawPolygon(std::vector<float>{1, 0.5f, 1, 0.5f});
    Step();
    EXPECT_LT(glm::distance(shape.GetRenderer().MeshBounds().Size(), Vector2(200, 100)), 0.01f);

    shape.DrawPolygon(std::vector<float>{});
    Step();
    EXPECT_EQ(shape.GetRenderer().GetMesh().VertexCount(), 0);
}

}  // namespace
}  // namespace tarn
