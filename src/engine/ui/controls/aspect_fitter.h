#pragma once

#include "engine/scene/component.h"

namespace tarn {

enum class AspectMode { None, HeightFromWidth, WidthFromHeight, FitInParent, CoverParent };

// Keeps its rectangle's width over height at a ratio.
class AspectFitter final : public Component {
public:
    AspectMode Mode() const { return mode_; }
    void SetMode(AspectMode mode);
    float Ratio() const { return ratio_; }
    // Kept between 0.001 and 1000; NaN counts as 1.
    void SetRatio(float ratio);

private:
    void OnEnable() override { Fit(); }
    void OnRectChanged() override { Fit(); }
    void OnParentChanged() override { Fit(); }
    void Fit();

    AspectMode mode_ = AspectMode::FitInParent;
    float ratio_ = 1;
    bool fitting_ = false;
};

}  // namespace tarn
