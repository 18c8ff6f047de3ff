/*
 * Builds the geometry for an image's modes: the rectangle that keeps a sprite's shape, the nine
 * slices and the partial fills. A fill takes the same share of the rectangle and of the texture
 * coordinates, so it cuts the picture instead of squeezing it. New vertices go after those the
 * mesh already holds.
 */
#include "engine/ui/graphics/image_shapes.h"

#include "engine/render/sprite.h"

namespace tarn {
namespace {

// The part of `whole` that `share` is of the unit square.
Rect PartOf(const Rect& whole, const Rect& share) {
    return Rect::FromCorners(whole.Min() + whole.Size() * share.Min(),
                             whole.Min() + whole.Size() * share.Max());
}

// A fan around the centre, with a spoke to every corner that the fill has passed.
void AddRadialFill(MeshBuilder& mesh, const Rect& rect, Color32 color, const Rect& uv, float turns,
                   float sense) {
    const auto add = [&](Vector2 fromCenter) {
        // `fromCenter` runs from -0.5 to 0.5 on each axis; the shift makes it a share of the
        // rectangle.
        const Vector2 share = fromCenter + 0.5f;
        mesh.AddVertex({Vector3(rect.Min() + rect.Size() * share, 0), color, uv.Min() + uv.Size() * share});
    };
    const auto addSpoke = [&](float turn) {
        const Vector2 direction(sense * std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
        // Dividing by the longer component moves the point from the circle to the edge of the
        // square: an eighth of a turn, about (0.71, 0.71), becomes the corner (0.5, 0.5). A
        // negative sense mirrors x.
        add(direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    const int center = mesh.VertexCount();
    add({0, 0});
    addSpoke(0);
    // Corners lie at 0.125, 0.375, 0.625 and 0.875 turns. Half a turn has spokes at 0, 0.125,
    // 0.375 and 0.5, which make three triangles.
    for (float corner = 0.125f; corner < turns; corner += 0.25f) addSpoke(corner);
    addSpoke(turns);
    for (int spoke = center + 2; spoke < mesh.VertexCount(); ++spoke)
        mesh.AddTriangle(center, spoke - 1, spoke);
}

}  // namespace

Rect FitAspect(const Rect& room, Vector2 shape, Vector2 pivot) {
    if (shape.x <= 0 || shape.y <= 0) return room;
    // The smaller ratio fits both sides: a 50 x 50 shape in a 200 x 100 room is scaled by min(4,
    // 2) to 100 x 100, and a pivot of 0.5 leaves 50 on the left.
    const Vector2 size = shape * std::min(room.width / shape.x, room.height / shape.y);
    const Vector2 min = room.Min() + (room.Size() - size) * pivot;
    return Rect::FromCorners(min, min + size);
}

void AddSlices(MeshBuilder& mesh, const Rect& rect, Color32 color, const Sprite& sprite) {
    const Vector4 border = sprite.Border();
    const Vector2 low(border.x, border.y), high(border.z, border.w);
    // Borders of 30 + 30 in a width of 40 shrink by 40 / 60 to 20 each. The lower bound avoids
    // dividing by zero without borders, and the cap of 1 keeps them from growing.
    const Vector2 shrink = glm::min(rect.Size() / glm::max(low + high, 1e-3f), 1.0f);
    const Vector2 edges[] = {rect.Min(), rect.Min() + low * shrink, rect.Max() - high * shrink, rect.Max()};

    const Rect uv = sprite.UvRect();
    const Vector2 texel = 1.0f / sprite.GetTexture()->Size();
    // These use the unshrunk borders, so a shrunk border still shows its whole part of the
    // picture.
    const Vector2 uvs[] = {uv.Min(), uv.Min() + low * texel, uv.Max() - high * texel, uv.Max()};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vector2* at) {
                return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            const Rect slice = cell(edges);
            // Without borders only the middle slice has an area, so one rectangle is added instead
            // of nine.
            if (slice.width > 0 && slice.height > 0) mesh.AddRect(slice, color, cell(uvs));
        }
    }
}

void AddFill(MeshBuilder& mesh, const Rect& rect, Color32 color, const Rect& uv, FillDirection direction,
             float amount) {
    if (amount <= 0) return;
    const auto add = [&](const Rect& share) { mesh.AddRect(PartOf(rect, share), color, PartOf(uv, share)); };
    switch (direction) {
        case FillDirection::LeftToRight:
            return add({0, 0, amount, 1});
        case FillDirection::RightToLeft:
            // The share is given as position and size: an amount of 0.25 starts at 0.75 and ends
            // at the right edge.
            return add({1 - amount, 0, amount, 1});
        case FillDirection::BottomToTop:
            return add({0, 0, 1, amount});
        case FillDirection::TopToBottom:
            return add({0, 1 - amount, 1, amount});
        case FillDirection::Clockwise:
            return AddRadialFill(mesh, rect, color, uv, amount, 1);
        case FillDirection::CounterClockwise:
            return AddRadialFill(mesh, rect, color, uv, amount, -1);
    }
}

}  // namespace tarn
