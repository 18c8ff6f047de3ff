#pragma once

#include "engine/ui/widgets/scroll_view.h"

namespace tarn {

// A scroll view that reports being pulled past its right or bottom end: pull to refresh.
class ScrollRectRef final : public ScrollView {
public:
    enum class ScrollType { Horizontal, Vertical };

    void OnBeginDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;

    float f = -30;             // how far a vertical one must be pulled, as a negative number
    ActionOf<bool> callback1;  // during a drag, whether a release would refresh; false at the release
    Action callback2;          // released while pulled
    ScrollType scrollType = ScrollType::Horizontal;

private:
    void OnWake() override;
    void OnScrolled(Vector2 position);

    bool isRef = false, isDrag = false;
};

}  // namespace tarn
