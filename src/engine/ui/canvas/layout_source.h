#pragma once

#include "engine/base/event.h"

namespace tarn {

class LayoutRect;

// A component that tells layout what size its object wants. Axis 0 is the width, 1 the height; a negative
// answer means no opinion. A height may depend on the present width, so widths are settled first.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    virtual float MinSize(int /*axis*/) { return 0; }
    virtual float PreferredSize(int axis) = 0;
    virtual float FlexibleSize(int /*axis*/) { return -1; }
    // Of several sources on one object, the highest with an opinion counts.
    virtual int LayoutPriority() const { return 0; }
};

// Where layout joins the canvas update; reach it with Service<LayoutHooks>().
struct LayoutHooks {
    // A source on this rectangle's object wants another size, or has been enabled or disabled.
    Event<LayoutRect&> sourceChanged;
    // Every frame, after the canvases have their sizes and before graphics are rebuilt.
    Event<> layOut;
};

// Sizes the canvases, lays out and rebuilds what is dirty now, instead of before this frame is drawn.
void UpdateCanvases();

}  // namespace tarn
