/*
 * Works on a flat stream in which every three vertices are one triangle and no vertex is shared.
 * The functions change the stream in place and build on each other: enlarging needs the glyph's
 * original corners, while the shadow and gradient steps read the alpha that a vertex has at that
 * moment.
 */
#include "ui/text/effects/outline_geometry.h"

namespace tarn {
namespace {

struct Edge {
    Edge(const UiVertex& from, const UiVertex& to)
        : span(to.position - from.position), uv(to.uv0 - from.uv0) {}

    // How the texture coordinates change per unit along the axis that the edge follows.
    Vector2 UvPerUnit(int axis) const {
        // Dividing by the signed length makes the direction of the edge irrelevant: a span of
        // (-10, 0) with uv (-0.1, 0) gives 0.01 per unit, as its reverse does. The full length is
        // used, so this is exact just for edges along an axis. An edge without length stretches
        // nothing.
        const float length = glm::length(span);
        return length > 0 ? uv / (span[axis] > 0 ? length : -length) : Vector2(0);
    }

    Vector2 span, uv;
};

void EnlargeTriangle(std::span<UiVertex> corners, float width) {
    // The edge that runs more sideways becomes `across`, whichever way the triangle is wound.
    Edge across(corners[0], corners[1]), upright(corners[1], corners[2]);
    if (std::abs(Normalized(across.span).x) <= std::abs(Normalized(upright.span).x))
        std::swap(across, upright);

    // The centre and the uv limits must be taken before the loop, which moves the very values they
    // come from.
    const Vector2 center = BoundsOf(corners).Center();
    const Vector2 uvMin = glm::min(corners[0].uv0, glm::min(corners[1].uv0, corners[2].uv0));
    const Vector2 uvMax = glm::max(corners[0].uv0, glm::max(corners[1].uv0, corners[2].uv0));
    for (UiVertex& vertex : corners) {
        const Vector2 step(vertex.position.x > center.x ? width : -width,
                           vertex.position.y > center.y ? width : -width);
        vertex.position += Vector3(step, 0);
        vertex.uv0 += across.UvPerUnit(0) * step.x + upright.UvPerUnit(1) * step.y;
        vertex.uv1 = uvMin;
        vertex.uv2 = uvMax;
    }
}

Color32 Faded(Color32 color, std::uint8_t alpha) {
    // 128 faded by 128 gives 128 * 128 / 255 = 64.
    color.a = static_cast<std::uint8_t>(color.a * alpha / 255);
    return color;
}

}  // namespace

void EnlargeGlyphs(std::span<UiVertex> stream, float width) {
    for (size_t first = 0; first + 3 <= stream.size(); first += 3)
        EnlargeTriangle(stream.subspan(first, 3), width);
}

void MakeShadow(std::span<UiVertex> stream, Vector2 offset, Color32 color, bool ownAlpha) {
    for (UiVertex& vertex : stream) {
        vertex.position += Vector3(offset, 0);
        vertex.color = ownAlpha ? color : Faded(color, vertex.color.a);
        vertex.uv3.x = -1;
    }
}

void ApplyGradient(std::span<UiVertex> stream, const Gradient& gradient) {
    const Rect bounds = BoundsOf(stream);
    for (UiVertex& vertex : stream) {
        // The bounds are swapped, so the top is 0 and the bottom 1.
        vertex.color = Faded(gradient.Evaluate(InverseLerp(bounds.Max().y, bounds.y, vertex.position.y)),
                             vertex.color.a);
    }
}

}  // namespace tarn
