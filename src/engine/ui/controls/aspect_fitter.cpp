/*
 * Refits the rectangle when it is enabled, when it or its parent changes, and when the mode or
 * ratio is set. Resizing can raise OnRectChanged again, so fitting_ stops the nested call.
 */
#include "engine/ui/controls/aspect_fitter.h"

#include "engine/scene/layout_rect.h"

namespace tarn {

void AspectFitter::SetMode(AspectMode mode) {
    mode_ = mode;
    Fit();
}

void AspectFitter::SetRatio(float ratio) {
    ratio_ = std::isnan(ratio) ? 1 : Clamp(ratio, 0.001f, 1000.0f);
    Fit();
}

void AspectFitter::Fit() {
    if (!IsRunning() || mode_ == AspectMode::None || fitting_) return;
    LayoutRect& rect = GetLayoutRect();
    const Ref<LayoutRect> parent = rect.Parent().As<LayoutRect>();
    fitting_ = true;
    if (mode_ == AspectMode::HeightFromWidth) {
        rect.SetSize(1, rect.Size().x / ratio_);
    } else if (mode_ == AspectMode::WidthFromHeight) {
        rect.SetSize(0, rect.Size().y * ratio_);
    } else if (parent) {
        // Stretched, so that a change of the parent's size is one of its own and fits it again.
        const Vector2 room = parent->Size();
        const float width = mode_ == AspectMode::FitInParent ? std::min(room.x, room.y * ratio_)
                                                             : std::max(room.x, room.y * ratio_);
        rect.SetAnchorMin(Vector2(0));
        rect.SetAnchorMax(Vector2(1));
        rect.SetAnchoredPosition(Vector2(0));
        // The delta is what is added to the parent's size. At ratio 2 in a parent of 400 by 300,
        // fitting gives 400 by 200 and (0, -100); covering gives 600 by 300 and (200, 0).
        rect.SetSizeDelta(Vector2(width, width / ratio_) - room);
    }
    fitting_ = false;
}

}  // namespace tarn
