#pragma once

#include "engine/ui/layout/layout_group.h"

namespace tarn {

// A group that puts its children one after another.
class StackLayout : public LayoutGroup {
public:
    float spacing = 0;
    // Whether a child gets the size that it wishes for; otherwise it keeps its own.
    bool controlWidth = false, controlHeight = false;
    // Whether every child takes a share of spare room, as though it were flexible.
    bool expandWidth = false, expandHeight = false;

protected:
    explicit StackLayout(int axis) : axis_(axis) {}

private:
    void ListInputs(Inputs& inputs) const override;
    SizeWish MeasureChildren(int axis) const override;
    void PlaceChildren(int axis) override;
    void PlaceAcross(int axis);

    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
    SizeWish ChildWish(const LayoutRect& child, int axis) const;

    int axis_;
};

class HorizontalLayout final : public StackLayout {
public:
    HorizontalLayout() : StackLayout(0) {}
};

class VerticalLayout final : public StackLayout {
public:
    VerticalLayout() : StackLayout(1) {}
};

}  // namespace tarn
