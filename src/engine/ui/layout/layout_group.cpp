/*
 * Holds what layout groups share: which children take part, the wishes with padding added, and the
 * placing of a child from the top left. A subclass measures its children without padding; Measure
 * adds it and keeps the result for the size getters.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_element.h"

namespace tarn {

void LayoutGroup::ListInputs(Inputs& inputs) const {
    const Vector2 size = GetLayoutRect().Size();
    inputs = {size.x,
              size.y,
              double(alignment),
              double(padding.left),
              double(padding.right),
              double(padding.top),
              double(padding.bottom)};
    for (const Transform* child : GetTransform().Children()) {
        const auto* rect = dynamic_cast<const LayoutRect*>(child);
        if (!rect || !rect->Owner().IsSwitchedOn()) continue;
        // The ids go in child order, so a reordering changes the list even when sizes stay equal.
        inputs.insert(inputs.end(),
                      {double(rect->GetInstanceId()), rect->SizeDelta().x, rect->SizeDelta().y});
    }
}

std::vector<LayoutRect*> LayoutGroup::Members() const {
    std::vector<LayoutRect*> members;
    for (Transform* child : GetTransform().Children()) {
        auto* rect = dynamic_cast<LayoutRect*>(child);
        if (!rect || !rect->Owner().IsSwitchedOn()) continue;
        const Ref<LayoutElement> element = rect->GetComponent<LayoutElement>();
        if (!element || !element->Enabled() || !element->ignoreLayout) members.push_back(rect);
    }
    return members;
}

float LayoutGroup::AlignedStart(int axis, float size) const {
    // A block larger than the room makes the difference negative, so with a share above 0 it
    // begins before the padding.
    return padding.Leading()[axis] + (Room(axis) - size) * ShareFromTopLeft(alignment)[axis];
}

void LayoutGroup::Place(LayoutRect& child, int axis, float start, float size) {
    // Both vectors are read whole, so the other axis keeps its values.
    Vector2 position = child.AnchoredPosition(), sizeDelta = child.SizeDelta();
    sizeDelta[axis] = size;
    // The position is that of the pivot and y points up, while `start` counts down from the top:
    // start 10, size 40 and pivot 0.5 give x = 30 but y = -30.
    position[axis] = axis == 0 ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(position);
}

void LayoutGroup::Measure(int axis) {
    const SizeWish wish = MeasureChildren(axis);
    const float frame = padding.Total()[axis];
    // Padding takes real room, so it counts in the minimum and preferred sizes; the flexible wish
    // passes unchanged.
    wishes_[axis] = {wish.min + frame, wish.preferred + frame, wish.flexible};
}

}  // namespace tarn
