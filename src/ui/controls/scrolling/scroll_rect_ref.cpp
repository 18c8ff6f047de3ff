/*
 * Turns scroll positions seen during a drag into a pulled state, which decides at release whether
 * callback2 runs.
 */
#include "ui/controls/scrolling/scroll_rect_ref.h"

namespace tarn {

void ScrollRectRef::OnBeginDrag(PointerData& data) {
    ScrollView::OnBeginDrag(data);
    isDrag = true;
}

void ScrollRectRef::OnEndDrag(PointerData& data) {
    ScrollView::OnEndDrag(data);
    const bool pulled = std::exchange(isRef, false);
    isDrag = false;
    callback1(false);
    // callback1 may have destroyed this view, so callback2 is reached only if it still lives.
    if (pulled && IsAlive()) callback2();
}

void ScrollRectRef::OnWake() {
    onValueChanged.AddListener({this, &ScrollRectRef::OnScrolled});
    if (horizontal || vertical) scrollType = horizontal ? ScrollType::Horizontal : ScrollType::Vertical;
}

void ScrollRectRef::OnScrolled(Vector2 position) {
    if (!isDrag) return;
    // At f = -30, content 600 high and y = -0.06 give -36: pulled.
    isRef = scrollType == ScrollType::Horizontal ? position.x > 1 : position.y * content->Size().y < f;
    callback1(isRef);
}

}  // namespace tarn
