/*
 * Registers the drawing components by name, tying each string to a C++ member. The strings stand
 * apart from the identifiers, so renaming a member in C++ leaves its registered name as it was.
 * The line struct and the shape enum are described ahead of the components whose fields use them.
 */
#include "ui/controls/drawing/types.h"

#include "engine/reflect/describe.h"
#include "engine/render/texture.h"
#include "ui/controls/drawing/draw_graphic.h"
#include "ui/controls/drawing/ui_draw_line.h"
#include "ui/controls/drawing/ui_polygon.h"

namespace tarn {

void DescribeDrawingTypes(TypeRegistry& types) {
    using TarnFrame::DrawLine::UIDrawLine;
    types.Describe<UIDrawLine::Line>("TarnFrame.DrawLine.UIDrawLine.Line")
        .Field("start", &UIDrawLine::Line::start, kStored | kBound)
        .Field("end", &UIDrawLine::Line::end, kStored | kBound)
        .Field("width", &UIDrawLine::Line::width, kStored | kBound)
        .Field("color", &UIDrawLine::Line::color, kStored | kBound);
    // The images behind the lines are private and not registered; a change to `lines` reaches them
    // through Draw.
    types.Describe<UIDrawLine, Component>("TarnFrame.DrawLine.UIDrawLine")
        .Field("lines", &UIDrawLine::lines, kStored | kBound)
        .Method("Draw", &UIDrawLine::Draw, kBound)
        .Method("DrawSample", &UIDrawLine::DrawSample, kBound);

    types.DescribeEnum<DrawGraphic::DrawType>("DrawGraphic.DrawType",
                                              {{"Triagnle", DrawGraphic::DrawType::Triagnle}});
    // Writing one of these fields rebuilds nothing by itself, so code that sets them by name needs
    // the bound Refresh too.
    types.Describe<DrawGraphic, Graphic>("DrawGraphic")
        .Field("drawType", &DrawGraphic::drawType, kStored | kBound)
        .Field("color", &DrawGraphic::color, kStored | kBound)
        .Field("listPos", &DrawGraphic::listPos, kStored | kBound)
        .Method("Refresh", &DrawGraphic::Refresh, kBound);

    // Setting "texture" runs SetTexture, which marks geometry and material dirty; writing the
    // m_Texture field does neither. DrawPolygon is overloaded, so its bare address would be
    // ambiguous here: each lambda picks one overload by its argument type.
    types.Describe<UIPolygonTest, Graphic>("UIPolygonTest")
        .Field("m_Texture", &UIPolygonTest::m_Texture)
        .Field("fill", &UIPolygonTest::fill)
        .Field("sides", &UIPolygonTest::sides)
        .Field("rotation", &UIPolygonTest::rotation)
        .Field("VerticesDistances", &UIPolygonTest::VerticesDistances)
        .Field("size", &UIPolygonTest::size)
        .Property("texture", &UIPolygonTest::MainTexture, &UIPolygonTest::SetTexture, kBound)
        .Method(
            "DrawPolygon", [](UIPolygonTest& polygon, int sides) { polygon.DrawPolygon(sides); }, kBound)
        .Method(
            "DrawPolygon",
            [](UIPolygonTest& polygon, std::vector<float> distances) { polygon.DrawPolygon(distances); },
            kBound);
}

}  // namespace tarn
