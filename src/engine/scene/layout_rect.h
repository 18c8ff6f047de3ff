#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/scene/transform.h"

namespace tarn {

// The transform of a UI object: a rectangle hung from anchors in its parent's rectangle. Anchors and pivot
// are fractions, (0, 0) being the bottom left. It is always up to date; no layout pass is needed.
class LayoutRect final : public Transform {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }
    // The pivot's offset from its place between the anchors.
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { Change(anchoredPosition_, position); }
    // The size less the distance between the anchors.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { Change(sizeDelta_, size); }

    // The bottom left and top right corners' offsets from their anchors.
    Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    // In its own space, where the pivot is the origin.
    const Rect& GetRect() const { return rect_; }
    Vector2 Size() const { return rect_.Size(); }
    // Gives it this size under its present anchors; axis 0 is the width, 1 the height.
    void SetSize(int axis, float size);
    // Makes it fill its parent.
    void Stretch();

    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    void SetLocalPosition(Vector3 position) override;

private:
    void Change(Vector2& field, Vector2 value);
    void FollowParent() override;
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;

    Vector2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, anchoredPosition_{0}, sizeDelta_{100};
    Rect rect_{-50, -50, 100, 100};
};

}  // namespace tarn
