/*
 * Brings the canvases' batches into the renderer's draw lists by two routes. CollectDraws takes
 * World canvases and those tied to the given camera, if the camera sees the root's layer;
 * CollectOverlay takes the overlays, with no layer test. Both end in Collect.
 */
#include "engine/ui/canvas/canvas_drawing.h"

#include "engine/base/services.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_batches.h"

namespace tarn {

void CanvasDrawing::CollectDraws(const Camera& camera, DrawList& draws) {
    for (Canvas* root : Service<CanvasTree>().Roots()) {
        const CanvasMode mode = root->EffectiveMode();
        const bool shown =
            mode == CanvasMode::World || (mode == CanvasMode::Camera && root->camera == &camera);
        if (shown && camera.SeesLayer(root->Owner().Layer())) Collect(*root, draws);
    }
}

void CanvasDrawing::CollectOverlay(DrawList& draws) {
    for (Canvas* root : Service<CanvasTree>().Roots()) {
        if (root->EffectiveMode() == CanvasMode::Overlay) Collect(*root, draws);
    }
}

void CanvasDrawing::Collect(Canvas& root, DrawList& draws) {
    for (const CanvasLayer& layer : Service<CanvasTree>().LayersOf(root)) {
        Draw common;
        // The root's matrix serves nested layers too, because Merge puts every vertex into the
        // root's space.
        common.matrix = root.GetTransform().LocalToWorld();
        common.sortingOrder = layer.canvas->sortingOrder;
        common.queue = RenderQueue::kTransparent;
        // Must come before AddDraws, which emits whatever batches the last Update left.
        layer.canvas->batches_->Update(layer);
        layer.canvas->batches_->AddDraws(common, draws);
    }
}

}  // namespace tarn
