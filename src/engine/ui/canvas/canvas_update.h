#pragma once

#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace tarn {

// The UI's share of the Layout phase: sizes the canvases, has layout done, and rebuilds what was queued.
class CanvasUpdate {
public:
    CanvasUpdate();

    void Queue(Rebuildable& element);
    void Run();

private:
    struct Queued {
        Ref<Component> component;
        Rebuildable* element;
    };

    void RebuildQueued();

    std::vector<Queued> queue_;
    bool running_ = false;
};

}  // namespace tarn
