/*
 * Works out a rectangle from anchors, pivot, offset and size against the parent's rectangle.
 * Changes to those inputs end in FollowParent, which stores the local position, recomputes rect_
 * and passes a changed rectangle on to the children. SetLocalPosition goes the other way and
 * derives the offset from the position.
 */
#include "engine/scene/layout_rect.h"

#include "engine/scene/scene_object.h"

namespace tarn {

// With the pivot at 0.5, min (10, 20) and max (110, 60) give a size delta of (100, 40) and an
// anchored position of (60, 40).
void LayoutRect::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta_ = max - min;
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    FollowParent();
}

void LayoutRect::SetSize(int axis, float size) {
    if (axis != 0 && axis != 1) throw Error("{} is not an axis of a rectangle", axis);
    Vector2 delta = sizeDelta_;
    // For a parent 400 wide and anchors at 0.25 and 0.75 the span is 200, so a width of 300 needs
    // a delta of 100.
    delta[axis] = size - (ParentRect().Size() * (anchorMax_ - anchorMin_))[axis];
    SetSizeDelta(delta);
}

void LayoutRect::Stretch() {
    anchorMin_ = Vector2(0);
    anchorMax_ = Vector2(1);
    SetOffsets(Vector2(0), Vector2(0));
}

std::array<Vector3, 4> LayoutRect::WorldCorners() const {
    const Vector2 min = rect_.Min(), max = rect_.Max();
    return {PointToWorld({min, 0}), PointToWorld({min.x, max.y, 0}), PointToWorld({max, 0}),
            PointToWorld({max.x, min.y, 0})};
}

void LayoutRect::SetLocalPosition(Vector3 position) {
    anchoredPosition_ = Vector2(position) - AnchorPoint();
    StoreLocalPosition(position);
}

void LayoutRect::Change(Vector2& field, Vector2 value) {
    if (std::exchange(field, value) != value) FollowParent();
}

void LayoutRect::FollowParent() {
    StoreLocalPosition({AnchorPoint() + anchoredPosition_, LocalPosition().z});

    const Vector2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // Children take only rect_ from their parent, so a mere move ends here without a walk or a
    // notification.
    if (std::exchange(rect_, rect) == rect) return;

    // By index: a child's listener may change the children.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->FollowParent();
    Owner().Notify(&Component::OnRectChanged);
}

Rect LayoutRect::ParentRect() const {
    return parent_ && typeid(*parent_) == typeid(LayoutRect) ? static_cast<LayoutRect*>(parent_)->rect_
                                                             : Rect();
}

Vector2 LayoutRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

}  // namespace tarn
