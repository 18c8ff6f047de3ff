#pragma once

#include "engine/ui/canvas/layout_source.h"
#include "engine/ui/layout/insets.h"
#include "engine/ui/layout/layout_part.h"
#include "engine/ui/text/text_settings.h"

namespace tarn {

// Places its active children, and in turn wants the room that they take. It anchors them at its top left.
class LayoutGroup : public LayoutPart, public LayoutSource {
public:
    float MinSize(int axis) override { return wishes_[axis].min; }
    float PreferredSize(int axis) override { return wishes_[axis].preferred; }
    float FlexibleSize(int axis) override { return wishes_[axis].flexible; }

    Insets padding;
    TextAlignment alignment = TextAlignment::TopLeft;

protected:
    void ListInputs(Inputs& inputs) const override;
    // Without the padding.
    virtual SizeWish MeasureChildren(int axis) const = 0;

    std::vector<LayoutRect*> Members() const;
    // Its own size less the padding.
    float Room(int axis) const { return (GetLayoutRect().Size() - padding.Total())[axis]; }
    // Where a block of this size begins, from the left or the top.
    float AlignedStart(int axis, float size) const;
    static void Place(LayoutRect& child, int axis, float start, float size);

private:
    void Measure(int axis) final;
    bool PlacesChildren() const final { return true; }

    SizeWish wishes_[2];
};

}  // namespace tarn
