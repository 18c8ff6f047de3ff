#pragma once

#include "engine/render/draw_list.h"

namespace tarn {

class Canvas;

// Hands the batches of every canvas to the renderer.
class CanvasDrawing final : public DrawSource {
public:
    CanvasDrawing() { StartDrawing(); }

    void CollectDraws(const Camera& camera, DrawList& draws) override;
    void CollectOverlay(DrawList& draws) override;

private:
    static void Collect(Canvas& root, DrawList& draws);
};

}  // namespace tarn
