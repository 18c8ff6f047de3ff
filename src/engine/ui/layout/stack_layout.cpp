/*
 * Shares out a group's room among its children along the stacking axis, and fits each child to the
 * room on the other axis. Measuring and placing both go through ChildWish, so they agree on what a
 * child wants.
 */
#include "engine/ui/layout/stack_layout.h"

namespace tarn {

void StackLayout::ListInputs(Inputs& inputs) const {
    LayoutGroup::ListInputs(inputs);
    inputs.insert(inputs.end(), {spacing, double(controlWidth), double(controlHeight), double(expandWidth),
                                 double(expandHeight)});
}

SizeWish StackLayout::MeasureChildren(int axis) const {
    SizeWish total;
    float gap = 0;
    for (const LayoutRect* child : Members()) {
        const SizeWish wish = ChildWish(*child, axis);
        if (axis == axis_) {
            // The gap is 0 before the first child, so spacing falls only between children:
            // minimums of 10, 10 and 10 with spacing 5 make 40.
            total = {total.min + gap + wish.min, total.preferred + gap + wish.preferred,
                     total.flexible + wish.flexible};
        } else {
            total = {std::max(total.min, wish.min), std::max(total.preferred, wish.preferred),
                     std::max(total.flexible, wish.flexible)};
        }
        gap = spacing;
    }
    return total;
}

void StackLayout::PlaceChildren(int axis) {
    if (axis != axis_) return PlaceAcross(axis);

    const SizeWish total = MeasureChildren(axis);
    // With a minimum of 100, a preferred 200 and room for 150 this is 0.5, and each child gets
    // half of the way to its preferred size.
    const float granted = InverseLerp(total.min, total.preferred, Room(axis));
    const float spare = std::max(Room(axis) - total.preferred, 0.0f);
    const float perFlexible = total.flexible > 0 ? spare / total.flexible : 0;

    // Flexible children use up the spare room, so the row then starts as one that fills it.
    float start = AlignedStart(axis, total.flexible > 0 ? Room(axis) : Room(axis) - spare);
    for (LayoutRect* child : Members()) {
        const SizeWish wish = ChildWish(*child, axis);
        const float slot = Lerp(wish.min, wish.preferred, granted) + wish.flexible * perFlexible;
        const float size = Controls(axis) ? slot : child->SizeDelta()[axis];
        // A child that keeps its own size is aligned within its slot.
        Place(*child, axis, start + (slot - size) * ShareFromTopLeft(alignment)[axis], size);
        start += slot + spacing;
    }
}

void StackLayout::PlaceAcross(int axis) {
    for (LayoutRect* child : Members()) {
        const SizeWish wish = ChildWish(*child, axis);
        const bool grows = wish.flexible > 0 && Controls(axis);
        // With room 100, minimum 20 and preferred 60, the size is 60, or 100 if the child grows.
        const float size = Clamp(Room(axis), wish.min, grows ? Room(axis) : wish.preferred);
        Place(*child, axis, AlignedStart(axis, size), size);
    }
}

SizeWish StackLayout::ChildWish(const LayoutRect& child, int axis) const {
    const float own = child.SizeDelta()[axis];
    SizeWish wish = Controls(axis) ? WishOf(child, axis) : SizeWish{own, own, 0};
    if (axis == 0 ? expandWidth : expandHeight) wish.flexible = std::max(wish.flexible, 1.0f);
    return wish;
}

}  // namespace tarn
