/*
 * Fills a mesh with one flat triangle from the first three listed points; further points are
 * ignored.
 */
#include "ui/controls/drawing/draw_graphic.h"

namespace tarn {

void Utils_Graphic::DrawTriangle(MeshBuilder& vh, Vector3 p1, Vector3 p2, Vector3 p3, Color32 color) {
    // Indices count on from the vertices already there: after 4 of them, the triangle is 4, 5, 6.
    const int first = vh.VertexCount();
    for (const Vector3& point : {p1, p2, p3}) vh.AddVertex({point, color});
    vh.AddTriangle(first, first + 1, first + 2);
}

void DrawGraphic::FillMesh(MeshBuilder& mesh) {
    if (drawType != DrawType::Triagnle || listPos.size() < 3) return;
    Utils_Graphic::DrawTriangle(mesh, listPos[0], listPos[1], listPos[2], color);
}

}  // namespace tarn
