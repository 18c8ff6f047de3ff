/*
 * Builds the polygon as a fan of quads around the pivot. The DrawPolygon overloads set the corner
 * count and distances, which FillMesh later turns into vertices, while OnFrame passes on the
 * current room for the size.
 */
#include "ui/controls/drawing/ui_polygon.h"

#include "engine/base/error.h"

namespace tarn {
namespace {

constexpr int kMaxSides = 65'536;

}  // namespace

void UIPolygonTest::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == m_Texture) return;
    m_Texture = std::move(texture);
    MarkGeometryDirty();
    MarkMaterialDirty();
}

void UIPolygonTest::DrawPolygon(int corners) {
    if (corners < 0 || corners > kMaxSides)
        throw Error("{}: a polygon cannot have {} sides", Path(), corners);
    sides = corners;
    VerticesDistances.assign(corners, 1);
    VerticesDistances.push_back(0);
}

void UIPolygonTest::DrawPolygon(std::vector<float> distances) {
    sides = static_cast<int>(distances.size());
    VerticesDistances = std::move(distances);
    // The extra entry closes the shape: {1, 0.5, 0.8} becomes {1, 0.5, 0.8, 1} with 3 sides.
    VerticesDistances.push_back(sides > 0 ? VerticesDistances.front() : 0);
    MarkGeometryDirty();
}

void UIPolygonTest::OnFrame() {
    const Vector2 room = GetLayoutRect().Size();
    ChangeGeometry(size, std::min(room.x, room.y));
}

void UIPolygonTest::FillMesh(MeshBuilder& mesh) {
    if (sides <= 0) return;
    // Both fields are public and may disagree. A new object has 3 sides but 3 distances instead of
    // 4, so its first drawing makes it regular.
    if (std::ssize(VerticesDistances) - 1 != sides) DrawPolygon(sides);
    VerticesDistances.back() = VerticesDistances.front();

    const float step = 360.0f / static_cast<float>(sides);
    // A pivot of 0.5 and a size of 200 give -100; the minus sign puts the corner at angle 0 on the
    // left.
    const float radius = -GetLayoutRect().Pivot().x * size;
    const Color32 color = GetColor();
    Vector3 lastOuter{0}, lastInner{0};
    // The first round has no previous corner, so its quad has no area; the last one returns to the
    // first corner.
    for (int i = 0; i <= sides; ++i) {
        const float angle = glm::radians(static_cast<float>(i) * step + rotation);
        const Vector3 outer = Vector3(std::cos(angle), std::sin(angle), 0) * (radius * VerticesDistances[i]);
        const Vector3 inner = fill ? Vector3(0) : outer;
        const UiVertex quad[] = {{lastOuter, color, {0, 1}},
                                 {outer, color, {1, 1}},
                                 {inner, color, {1, 0}},
                                 {lastInner, color, {0, 0}}};
        mesh.AddQuads(quad);
        lastOuter = outer;
        lastInner = inner;
    }
}

}  // namespace tarn
