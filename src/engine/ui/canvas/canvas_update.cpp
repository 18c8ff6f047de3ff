/*
 * Collects elements to rebuild and handles them in the Layout phase, or at once through
 * UpdateCanvases. Run sizes the root canvases, then raises layOut, then rebuilds in rounds; layout
 * needs the canvas sizes, and rebuilds need the rectangles that layout has set. A call from inside
 * Run returns at once.
 */
#include "engine/ui/canvas/canvas_update.h"

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_tree.h"
#include "engine/ui/canvas/layout_source.h"

namespace tarn {
namespace {

// A rebuild may queue others, as when the glyph sheet fills up. What is queued after this many rounds waits
// for the next frame.
constexpr int kMaxRounds = 6;

}  // namespace

CanvasUpdate::CanvasUpdate() {
    Service<FrameLoop>().Add(FramePhase::Layout, {this, &CanvasUpdate::Run});
}

void CanvasUpdate::Queue(Rebuildable& element) {
    queue_.push_back({dynamic_cast<Component&>(element), &element});
}

void CanvasUpdate::Run() {
    if (std::exchange(running_, true)) return;
    for (Canvas* root : Service<CanvasTree>().Roots()) Guarded([root] { root->FitToScreen(); });
    Service<LayoutHooks>().layOut.RaiseGuarded();
    for (int round = 0; round < kMaxRounds && !queue_.empty(); ++round) RebuildQueued();
    running_ = false;
}

void CanvasUpdate::RebuildQueued() {
    // Taken out before the loop, so what a rebuild queues goes to the next round. All elements
    // pass PreRender before the first gets LatePreRender.
    const std::vector<Queued> due = std::exchange(queue_, {});
    for (const RebuildStage stage : {RebuildStage::PreRender, RebuildStage::LatePreRender}) {
        for (const Queued& queued : due) {
            if (!queued.component || !queued.component->IsRunning()) continue;
            Guarded([&] { queued.element->Rebuild(stage); });
        }
    }
}

void QueueRebuild(Rebuildable& element) {
    Service<CanvasUpdate>().Queue(element);
}

void UpdateCanvases() {
    Service<CanvasUpdate>().Run();
}

}  // namespace tarn
