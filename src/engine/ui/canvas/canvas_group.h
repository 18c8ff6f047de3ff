#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tarn {

// Fades, locks or lets input through everything at and below its object.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    // False when a group at or above the object has `interactable` off.
    static bool AllowsInteraction(const SceneEntity& entity);

    bool interactable = true;
    bool catchesPointer = true;
    bool independent = false;  // the groups above it have no say

private:
    void OnEnable() override;
    void OnDisable() override;

    float alpha_ = 1;
};

}  // namespace tarn
