#pragma once

#include "engine/ui/widgets/scroll_view.h"

namespace tarn {

// Makes a horizontal scroll view turn page by page; each child of the content is a page. The first and last
// pages do not stop it, so give the view firm ends.
class ScrollToggle final : public Component, public EndDragHandler {
public:
    void OnEndDrag(PointerData& data) override;

    ActionOf<int> pageChange;
    Ref<LayoutRect> content_RTF;
    Ref<ScrollView> scrollRect;
    int coefficient = 4;  // a drag of a page's width over this turns the page

private:
    void OnStart() override;
    void OnEnable() override;
    void OnScrolled(Vector2 position);
    Task Snap();

    float thirdX = 0, oneX = 0, curX = 0;
    bool isMoving = false;
    TaskHandle snap_;
};

}  // namespace tarn
