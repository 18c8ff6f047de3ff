#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tarn {

enum class CanvasScaling {
    Constant,  // `scaleFactor` pixels per unit
    Match,     // the reference width (`match` 0), its height (1) or a blend fills the screen
    Expand,    // the canvas is never smaller than the reference size
    Shrink,    // nor larger
};

// Says how many pixels a unit of the root canvas on its object takes.
class CanvasScaler final : public Component {
public:
    // Always positive and finite.
    float ScaleFor(Vector2 screenSize) const;

    CanvasScaling scaling = CanvasScaling::Expand;
    Vector2 referenceSize{1280, 720};
    float match = 0;
    float scaleFactor = 1;

private:
    void OnEnable() override;
};

}  // namespace tarn
