/*
 * Turns the items of one canvas layer into merged meshes and emits one draw for each. Update walks
 * the visible items in order, groups neighbours that can share a draw, and notes for each the
 * versions and tint it has now. Merge rebuilds a batch only when those notes differ from the ones
 * last merged, or when the root's texture channels have changed. AddDraws then hands out raw
 * pointers into the batches, so it must follow Update, and the draws must be used before the
 * batches change or go.
 */
#include "engine/ui/canvas/canvas_batches.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/layout_rect.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_renderer.h"

namespace tarn {
namespace {

constexpr Vector2 UiVertex::*kUvSets[] = {&UiVertex::uv0, &UiVertex::uv1, &UiVertex::uv2, &UiVertex::uv3};

long long mergeCount = 0;

// The cheap tests come first; only an item with a clip pays for the transformed bounds. The
// comparisons are strict, so an item that merely touches the clip's edge is left out.
bool IsSeen(const CanvasItem& item, const Matrix4& toRoot) {
    const CanvasRenderer& renderer = *item.renderer;
    if (renderer.culled || renderer.GetMesh().Indices().empty() || item.alpha * renderer.Alpha() <= 0)
        return false;
    if (!item.clip) return true;
    const Rect extent = TransformRect(toRoot * renderer.GetTransform().LocalToWorld(), renderer.MeshBounds());
    return glm::all(glm::lessThan(extent.Min(), item.clip->Max())) &&
           glm::all(glm::greaterThan(extent.Max(), item.clip->Min()));
}

void SnapToPixels(Matrix4& matrix, Canvas& root) {
    // Pixels are counted from the canvas's corner, not its origin. With the corner at -640 and a
    // scale of 1.5, x = 0.5 lies at pixel 960.75, rounds to 961 and becomes about 0.667.
    const Vector2 corner = root.GetLayoutRect().GetRect().Min();
    const float scale = root.ScaleFactor();
    // The nudge keeps a position of exactly half a pixel from flickering between its neighbours.
    const Vector2 snapped = corner + glm::round((Vector2(matrix[3]) - corner) * scale + 0.01f) / scale;
    matrix[3].x = snapped.x;
    matrix[3].y = snapped.y;
}

}  // namespace

long long CanvasBatches::MergeCount() {
    return mergeCount;
}

void CanvasBatches::Update(const CanvasLayer& layer) {
    Canvas& root = *layer.root;
    const Matrix4 toRoot = root.GetTransform().WorldToLocal();

    size_t count = 0;
    Batch* open = nullptr;
    for (const CanvasItem& item : layer.items) {
        if (!IsSeen(item, toRoot)) continue;
        const CanvasRenderer& renderer = *item.renderer;
        // Only the open batch is compared, which keeps the drawing order: textures A, A, B, A make
        // three batches, since the last A must stay above B.
        if (!open || open->material != renderer.GetMaterial() || open->texture != renderer.GetTexture() ||
            open->clip != item.clip) {
            open = &Begin(count++, item);
        }
        // These values are the whole test for a rebuild, so anything else that alters a merged
        // vertex needs a place in Member.
        open->members.push_back({&renderer, renderer.MeshVersion(), renderer.GetTransform().Version(),
                                 renderer.Tint().WithAlpha(renderer.Alpha() * item.alpha)});
    }
    // Drops the batches left over from an update that needed more.
    batches_.resize(count);

    int channels = 0;
    for (int set = 0; set < 4; ++set) channels |= root.HasUvChannel(set) << set;
    // The channels are not part of a Member, so a change in them has to force every batch to
    // merge. Sets 0 and 2 give 1 | 4 = 5.
    const bool otherChannels = std::exchange(uvChannels_, channels) != channels;
    for (const auto& batch : batches_) {
        if (otherChannels || batch->members != batch->merged) Merge(*batch, root, toRoot);
    }
}

CanvasBatches::Batch& CanvasBatches::Begin(size_t index, const CanvasItem& item) {
    // Batches are held by pointer, so `open` in Update stays valid when this vector grows.
    if (index == batches_.size()) batches_.push_back(std::make_unique<Batch>());
    Batch& batch = *batches_[index];
    batch.material = item.renderer->GetMaterial();
    batch.texture = item.renderer->GetTexture();
    batch.clip = item.clip;
    // `merged` and the mesh are kept, as Update compares against them to see whether the old mesh
    // still serves.
    batch.members.clear();
    return batch;
}

void CanvasBatches::Merge(Batch& batch, Canvas& root, const Matrix4& toRoot) const {
    const bool onScreen = root.EffectiveMode() != CanvasMode::World;
    MeshData& data = batch.mesh.Edit();
    data.Clear();
    for (const Member& member : batch.members) {
        Matrix4 matrix = toRoot * member.renderer->GetTransform().LocalToWorld();
        // Canvas units line up with screen pixels only outside World mode.
        if (onScreen && member.renderer->snapToPixels) SnapToPixels(matrix, root);

        const MeshBuilder& mesh = member.renderer->GetMesh();
        const int first = static_cast<int>(data.vertices.size());
        // Indices count from each item's own first vertex. After a quad of four vertices, the next
        // item's 0, 1, 2 become 4, 5, 6.
        for (const std::uint32_t index : mesh.Indices()) data.indices.push_back(first + index);
        for (const UiVertex& vertex : mesh.Vertices()) {
            data.vertices.push_back(TransformPoint(matrix, vertex.position));
            data.colors.push_back(vertex.color.ToColor() * member.tint);
            for (int set = 0; set < 4; ++set) {
                if (uvChannels_ >> set & 1) data.uvs[set].push_back(vertex.*kUvSets[set]);
            }
        }
    }
    batch.merged = batch.members;
    ++mergeCount;
}

void CanvasBatches::AddDraws(const Draw& common, DrawList& draws) {
    for (const auto& batch : batches_) {
        Draw& draw = draws.emplace_back(common);
        draw.mesh = &batch->mesh;
        draw.material = (batch->material ? batch->material : Material::Default("Engine/Ui")).get();
        draw.mainTexture = (batch->texture ? batch->texture : Texture::White()).get();
        draw.clip = batch->clip;
    }
}

}  // namespace tarn
