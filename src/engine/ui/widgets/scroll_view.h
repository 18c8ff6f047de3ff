#pragma once

#include "engine/reflect/scene_event.h"
#include "engine/scene/layout_rect.h"
#include "engine/ui/events/handlers.h"

namespace tarn {

// What happens when the content's edge comes into the view.
enum class ScrollEnds { Elastic, Firm, None };

// Moves its content behind a view by dragging and by the wheel. Clipping is a RectMask's job. A subclass that
// overrides one of the On... functions calls this class's too.
class ScrollView : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    // 0 with the content's left or bottom edge in the view, 1 with the other; beyond while it is pulled past
    // an end. Along an axis where the content fits into the view it is 0, or 1 while pulled left or down.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void Halt() { velocity = Vector2(0); }

    void OnInitializePotentialDrag(PointerData& data) override;
    void OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;
    void OnScroll(PointerData& data) override;

    Ref<LayoutRect> content;   // nothing happens without it
    Ref<LayoutRect> viewport;  // its own rectangle when empty
    bool horizontal = true, vertical = true;
    ScrollEnds ends = ScrollEnds::Elastic;
    float springTime = 0.1f;  // roughly the seconds that an elastic end takes to pull the content back
    bool inertia = true;
    float speedKept = 0.135f;  // the share of its speed that coasting content has left after a second
    float wheelStep = 60;      // units per notch
    Vector2 velocity{0};       // units per second
    // With the normalised position, late in each frame in which the content has moved or changed its size.
    SceneEvent<Vector2> onValueChanged;

protected:
    void OnDisable() override;

private:
    // The anchored positions of the content between which it covers the view.
    struct Range {
        Vector2 min{0}, max{0}, viewSize{0};

        Vector2 Nearest(Vector2 position) const { return glm::min(glm::max(position, min), max); }
    };

    void OnLateFrame() override;
    Range GetRange() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    std::optional<Vector2> PointerPlace(const PointerData& data) const;
    void MoveTo(Vector2 position);
    void Coast(const Range& range, float seconds);

    std::optional<int> dragPointer_;
    Vector2 pointerStart_{0}, contentStart_{0};
    Vector2 lastPosition_{0}, lastExtent_{-1};
};

}  // namespace tarn
