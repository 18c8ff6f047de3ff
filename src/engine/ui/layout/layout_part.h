#pragma once

#include <vector>

#include "engine/scene/layout_rect.h"

namespace tarn {

// What an object wants along one axis: it gets `min`, then `preferred` as far as there is room, then a share
// of what is left in proportion to `flexible`.
struct SizeWish {
    float min = 0, preferred = 0, flexible = 0;
};

// From the running layout sources on the rectangle's object.
SizeWish WishOf(const LayoutRect& rect, int axis);

// A component that takes part in automatic layout. Once a frame, before drawing, its inputs are compared with
// the last frame's, so its fields can simply be assigned; only trees with a change are laid out again.
class LayoutPart : public Component {
protected:
    using Inputs = std::vector<double>;

    // Every number that its results depend on, the wishes of layout sources aside.
    virtual void ListInputs(Inputs& inputs) const = 0;

    // Widths are settled before heights. For each axis, Measure runs from the leaves up, and then ResizeSelf
    // and PlaceChildren from the root down.
    virtual void Measure(int /*axis*/) {}
    virtual void ResizeSelf(int /*axis*/) {}
    virtual void PlaceChildren(int /*axis*/) {}
    virtual bool PlacesChildren() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutSystem;

    Inputs lastInputs_;
};

}  // namespace tarn
