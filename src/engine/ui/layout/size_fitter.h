#pragma once

#include "engine/ui/layout/layout_part.h"

namespace tarn {

enum class FitMode { None, Min, Preferred };

// Gives its rectangle the size that the object's text, picture or layout group wants.
class SizeFitter final : public LayoutPart {
public:
    FitMode width = FitMode::None, height = FitMode::None;

private:
    void ListInputs(Inputs& inputs) const override {
        const Vector2 size = GetLayoutRect().Size();
        inputs = {double(width), double(height), size.x, size.y};
    }

    void ResizeSelf(int axis) override {
        const FitMode mode = axis == 0 ? width : height;
        if (mode == FitMode::None) return;
        const SizeWish wish = WishOf(GetLayoutRect(), axis);
        GetLayoutRect().SetSize(axis, mode == FitMode::Min ? wish.min : wish.preferred);
    }
};

}  // namespace tarn
