#include "engine/ui/canvas/canvas_scaler.h"

#include "engine/ui/canvas/canvas.h"

namespace tarn {

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / referenceSize;
    float scale = scaleFactor;
    if (scaling == CanvasScaling::Expand) scale = std::min(ratio.x, ratio.y);
    if (scaling == CanvasScaling::Shrink) scale = std::max(ratio.x, ratio.y);
    // Blended as logarithms, so that twice as wide and half as high cancel out.
    if (scaling == CanvasScaling::Match)
        scale = std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), match));
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

void CanvasScaler::OnEnable() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (canvas && canvas->IsRunning()) canvas->FitToScreen();
}

}  // namespace tarn
