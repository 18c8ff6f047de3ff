/*
 * Draws a sprite as one quad or a grid of them, in the object's xy plane. LocalRect places the
 * sprite around its pivot and serves both WorldBounds and FillDraw, so culling and geometry agree.
 * FillDraw rebuilds mesh_ for each draw, which therefore follows changes to the public fields
 * without being told.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/quad.h"
#include "engine/scene/transform.h"

namespace tarn {
namespace {

constexpr int kMaxTilesPerSide = 256;

Vector2 NaturalSize(const Sprite& sprite) {
    return sprite.Size() / sprite.PixelsPerUnit();
}

}  // namespace

Rect SpriteRenderer::LocalRect() const {
    if (!sprite || !sprite->IsReady()) return {};
    const Vector2 extent = drawMode == SpriteDrawMode::Simple ? NaturalSize(*sprite) : size;
    // The pivot lands on the object's origin: a width of 2 with a pivot of 0.25 spans -0.5 to 1.5.
    return Rect::FromCorners(-extent * sprite->Pivot(), extent * (1.0f - sprite->Pivot()));
}

Bounds SpriteRenderer::WorldBounds() {
    const Rect rect = LocalRect();
    return TransformBounds(GetTransform().LocalToWorld(), {{rect.Min(), 0}, {rect.Max(), 0}});
}

void SpriteRenderer::FillDraw(const Camera&, Draw& draw) {
    const Rect rect = LocalRect();
    // LocalRect is empty without a ready sprite, so this return also protects the uses of `sprite`
    // below. The draw keeps no mesh and is dropped.
    if (rect.width == 0 || rect.height == 0) return;

    // The count may be a fraction, and a negative `size` still gives a positive one. Past the cap
    // the tiles grow instead: 512 natural widths become 256 tiles of double width.
    const Vector2 tiles =
        drawMode == SpriteDrawMode::Tiled
            ? glm::min(glm::abs(rect.Size() / NaturalSize(*sprite)), Vector2(kMaxTilesPerSide))
            : Vector2(1);
    const Vector2 tileSize = rect.Size() / tiles;
    const Rect uv = sprite->UvRect();
    MeshData& mesh = mesh_.Edit();
    mesh.Clear();
    for (Vector2 tile(0); tile.y < tiles.y; ++tile.y) {
        for (tile.x = 0; tile.x < tiles.x; ++tile.x) {
            // The last tile of a row or column is cut, not squeezed. With 2.5 tiles, tile 2 shows
            // min(0.5, 1), so both its quad and its uv range are halved.
            const Vector2 shown = glm::min(tiles - tile, 1.0f), corner = rect.Min() + tile * tileSize;
            AddQuad(mesh, {corner, 0}, kRight * tileSize.x * shown.x, kUp * tileSize.y * shown.y,
                    Rect::FromCorners(uv.Min(), uv.Min() + uv.Size() * shown));
        }
    }
    mesh.colors.assign(mesh.vertices.size(), color);
    draw.mesh = &mesh_;
    draw.mainTexture = sprite->GetTexture().get();
}

}  // namespace tarn
