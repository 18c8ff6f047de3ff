#pragma once

#include "engine/ui/canvas/layout_source.h"
#include "engine/ui/layout/layout_part.h"

namespace tarn {

// Overrides what its object wants from layout. A negative number leaves that wish to the other sources.
class LayoutElement final : public LayoutPart, public LayoutSource {
public:
    float MinSize(int axis) override { return minSize[axis]; }
    float PreferredSize(int axis) override { return preferredSize[axis]; }
    float FlexibleSize(int axis) override { return flexibleSize[axis]; }
    int LayoutPriority() const override { return 1; }

    bool ignoreLayout = false;  // the parent's group neither places it nor keeps room for it
    Vector2 minSize{-1}, preferredSize{-1}, flexibleSize{-1};

private:
    void ListInputs(Inputs& inputs) const override {
        inputs = {double(ignoreLayout), minSize.x,      minSize.y,     preferredSize.x,
                  preferredSize.y,      flexibleSize.x, flexibleSize.y};
    }
};

}  // namespace tarn
