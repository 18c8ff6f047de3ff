/*
 * Adjusts rectangles to the screen in three independent ways: a side margin chosen by orientation,
 * a uniform scale down from a reference size, and a shift by the notch and side bar widths. The
 * first two run once at start, the third again at each call of OnScreenRotate.
 */
#include "ui/controls/behaviours/screen_fitting.h"

#include "engine/host/orientation.h"
#include "platform/window/sdk_helper.h"

namespace tarn {

void AutoAdptiveUI::OnStart() {
    LayoutRect& rect = GetLayoutRect();
    Vector2 min = rect.OffsetMin(), max = rect.OffsetMax();
    // A flush rectangle gives way on one side only. Any other moves whole: with a width of 80 and
    // a size delta of 200, its offsets become 80 and 280, or -280 and -80.
    const bool isFlush = min.x == 0 && max.x == 0;
    if (Orientation() == ScreenOrientation::LandscapeLeft) {
        min.x = width;
        max.x = isFlush ? 0 : rect.SizeDelta().x + width;
    } else {
        min.x = isFlush ? 0 : -width - rect.SizeDelta().x;
        max.x = -width;
    }
    rect.SetOffsets(min, max);
}

void RectTransformAutoScale::OnStart() {
    if (!rectTrans) rectTrans = GetComponent<LayoutRect>();
    if (!rectTrans) return;

    const Vector2 size = rectTrans->Size();
    // A rectPerfect left at zero turns the fitting off, and a negative delta counts as 0.
    const bool isTooLow = rectPerfect.y > 0 && rectPerfect.y - size.y > std::max(delta, 0.0f);
    if (!isTooLow || size.x / size.y <= rectPerfect.x / rectPerfect.y) return;
    rectTrans->SetSize(0, rectPerfect.x);
    rectTrans->SetSize(1, rectPerfect.y);
    // For a reference of 200 x 100 and a size of 300 x 80, the height lacks 20 and 3.75 exceeds 2,
    // so the rectangle becomes 200 x 100 at scale 0.8.
    rectTrans->SetLocalScale(Vector3(size.y / rectPerfect.y));
}

void ScreenUIAdaptive::OnScreenRotate() {
    // Stored once, so that repeated turns shift from the original position instead of adding up.
    if (!sourcePosition) sourcePosition = GetLayoutRect().AnchoredPosition();
    GetLayoutRect().SetAnchoredPosition(*sourcePosition + Vector2(Shift(), 0));
}

// With a notch of 40 and a width_wx of 60, Left gives 40, Right -40, WX -60 and Right_WX -20. With
// a width_wx of 30, WX gives -40 and Right_WX 0.
float ScreenUIAdaptive::Shift() const {
    const auto notch = static_cast<float>(SDK::SDKHelper::Widths().width_notch);
    const float barBeyondNotch =
        std::max(static_cast<float>(SDK::SDKHelper::Widths().width_wx) - notch, 0.0f);
    switch (_direction) {
        case UIDirection::Left:
            return notch;
        case UIDirection::Right:
            return -notch;
        case UIDirection::WX:
            return -notch - barBeyondNotch;
        case UIDirection::Right_WX:
            return -barBeyondNotch;
    }
    return 0;
}

}  // namespace tarn
