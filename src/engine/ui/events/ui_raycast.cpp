/*
 * Finds the graphics under a screen point, frontmost first. CastLayer tests each layer's items and
 * adds the hits, tagged with the layer's depth, to one list. RaycastUi sorts that list by depth
 * and returns it in reverse.
 */
#include "engine/ui/events/ui_raycast.h"

#include "engine/base/services.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/canvas/canvas_tree.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/graphics/graphic.h"

namespace tarn {
namespace {

// Grows in the order in which layers are drawn.
struct Depth {
    // Compared in the order declared, so moving a member changes which canvas wins. Overlay comes
    // first: true is greater than false, which puts overlays above anything a camera shows.
    bool overlay;
    float cameraOrder;
    int sortingOrder;
    float nearness;

    auto operator<=>(const Depth&) const = default;
};

struct RankedHit {
    Depth depth;
    UiHit hit;
};

void CastLayer(const CanvasLayer& layer, Vector2 position, Ref<Camera> camera, std::vector<RankedHit>& hits) {
    const LayoutRect& root = layer.root->GetLayoutRect();
    const std::optional<Vector2> inRoot = ScreenToLocal(root, position, camera);
    Depth depth{!camera, 0, layer.canvas->sortingOrder, 0};
    if (camera) {
        depth.cameraOrder = camera->order;
        // Negated so that nearer is greater: at distances 5 and 8, -5 beats -8.
        depth.nearness = -glm::distance(camera->GetTransform().Position(), root.Position());
    }
    for (const CanvasItem& item : layer.items) {
        if (!item.takesInput || !item.graphic || !item.graphic->catchesPointer || item.renderer->culled)
            continue;
        // Clips are tested in the root's local space. A point with no place there misses every
        // clipped item.
        if (item.clip && !(inRoot && item.clip->Contains(*inRoot))) continue;
        if (!RectContains(item.graphic->GetLayoutRect(), position, camera)) continue;
        hits.push_back({depth, {item.graphic->Owner(), camera}});
    }
}

}  // namespace

std::vector<UiHit> RaycastUi(Vector2 screenPosition) {
    if (auto* cover = Provided<UiCover>(); cover && cover->Covers(screenPosition)) return {};

    const CanvasTree& tree = Service<CanvasTree>();
    std::vector<RankedHit> ranked;
    for (Canvas* root : tree.Roots()) {
        const Ref<Camera> camera = root->EventCamera();
        // Outside overlay mode, a canvas without a running camera cannot be hit.
        if (root->EffectiveMode() != CanvasMode::Overlay && !(camera && camera->IsRunning())) continue;
        for (const CanvasLayer& layer : tree.LayersOf(*root))
            CastLayer(layer, screenPosition, camera, ranked);
    }
    // Stable because items of one layer share a depth: A then B keeps that order, and the reverse
    // walk below returns B, the later one, first.
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.depth < b.depth; });

    std::vector<UiHit> hits;
    for (auto each = ranked.rbegin(); each != ranked.rend(); ++each) hits.push_back(each->hit);
    return hits;
}

}  // namespace tarn
