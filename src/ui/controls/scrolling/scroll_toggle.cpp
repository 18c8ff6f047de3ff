#include "ui/controls/scrolling/scroll_toggle.h"

#include "ui/lists/glide.h"

namespace tarn {

void ScrollToggle::OnEndDrag(PointerData&) {
    if (!isMoving) snap_ = StartTask(Snap());
}

void ScrollToggle::OnStart() {
    const LayoutRect& content = Required(content_RTF, "content_RTF");
    oneX = content.SizeDelta().x / static_cast<float>(content.ChildCount());
    thirdX = oneX / static_cast<float>(coefficient);
    curX = content.LocalPosition().x;
    Required(scrollRect, "scrollRect").onValueChanged.AddListener({this, &ScrollToggle::OnScrolled});
}

// Deactivating the object in the middle of a snap ends that task and would leave the view disabled for good.
void ScrollToggle::OnEnable() {
    if (isMoving && !snap_.IsRunning()) snap_ = StartTask(Snap());
}

void ScrollToggle::OnScrolled(Vector2) {
    const float dragged = content_RTF->LocalPosition().x - curX;
    if (isMoving || !(std::abs(dragged) > thirdX)) return;

    curX += dragged > 0 ? oneX : -oneX;
    // A sum of page widths may fall a hair short of their multiple.
    const int page = TruncateToInt(std::abs(curX) / oneX + 0.001f);
    Log::Info("页数:{}", page);
    pageChange(page);
    if (IsAlive()) snap_ = StartTask(Snap());
}

Task ScrollToggle::Snap() {
    scrollRect->SetEnabled(false);
    isMoving = true;
    const Vector3 goal{curX, 0, 0};
    while (glm::distance(content_RTF->LocalPosition(), goal) > 0.37f) {
        content_RTF->SetLocalPosition(GlideStep(content_RTF->LocalPosition(), goal));
        co_await NextFrame();
    }
    content_RTF->SetLocalPosition(goal);
    isMoving = false;
    scrollRect->SetEnabled(true);
}

}  // namespace tarn
