#pragma once

#include "engine/base/curve.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/layout/insets.h"
#include "engine/ui/text/text_settings.h"
#include "ui/lists/scroller/interfaces.h"

namespace tarn::LinearScroller {

enum class ScrollAxis { Horizontal, Vertical };

// The part of a scroller that needs no item types: where each place of the track lies, dragging and snapping.
// A place is an item's index or, on a looping track, that plus or minus a multiple of the count. A callback
// may refill or destroy the scroller.
class ScrollerBase : public Component,
                     public IScroller,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    bool IsInitialized() const override { return initialized_; }
    ScrollerEvent& OnValueChanged() override { return _onValueChanged; }
    float VirtualSize() const override { return virtualSize_; }
    int ItemCount() const override { return itemCount_; }
    // The nearest item, allowing for the speed of a drag; 0 without items.
    int CurrentIndex() const override;
    void JumpTo(int index) override;
    void ScrollTo(int index) override;

    virtual void ChangeScales(float /*scale*/, Vector2 /*position*/) {}
    virtual void Redraw();
    // Measures the viewport again and gives every place a new item.
    void HardRedraw(bool destroyPool);
    // Brings the settings into range and applies them. Call it after changing one.
    virtual void CheckSettings();

    void OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;

    Action onScrollEnd;

    Ref<LayoutRect> _viewport, _prefab;
    ScrollAxis _scrollAxis = ScrollAxis::Horizontal;
    TextAlignment _alignment = TextAlignment::Center;
    Insets _padding;
    float _spacing = 65;
    bool _loop = true, _reverse = false;
    Curve _zoomCurve{{{0, 1, 1, 1}, {1, 1.5f, 0, 0}}};  // scale over closeness to the anchor
    float _zoomArea = 70;                               // the distance at which closeness reaches 0
    float _scrollAnimationSpeed = 4;
    Curve _scrollAnimationCurve{{{0, 0, 2, 2}, {1, 1, 0, 0}}};
    bool _setInactiveInPool = true;
    float _scrollIntertia = 2;
    ScrollerEvent _onValueChanged;

protected:
    // Item i is at the anchor when this is i / ItemCount().
    float NormalizedPosition() const { return position_; }
    bool IsDragging() const { return dragging_; }

    void ClampSettings();
    // After the items have all gone back to the pool.
    void Restart(int itemCount);

    virtual void ShowPlace(int place, int dataIndex, float scale, Vector2 position) = 0;
    virtual void HidePlace(int place) = 0;
    virtual void ReturnAllAssetsToPool(bool destroy) = 0;

private:
    void OnFieldsLoaded() override { CheckSettings(); }

    int Axis() const { return _scrollAxis == ScrollAxis::Vertical; }
    // Between an index of the data and one along the track; it is its own inverse.
    int Reversed(int index) const;
    float PositionOfIndex(int index) const;
    void RefreshCachedValues();
    Vector2 GetPosition(int place) const;
    bool IsVisible(Vector2 position, float scale) const;
    Vector2 GetAlignmentOffset() const;
    Vector2 GetZoomOffset() const;
    void StopScroll();
    Task AnimateTo(float target, float speed, bool allowLoopAround);

    Vector2 _viewportSize{0}, _prefabSize{0}, _itemOffset{0}, _zoomOffset{0};
    int _loopPadding = 0, itemCount_ = 0;
    float virtualSize_ = 0, position_ = 0;
    unsigned drawCount_ = 0;  // tells a redraw that a callback has drawn anew
    bool initialized_ = false, dragging_ = false;
    Vector2 _dragCursorStart{0};
    float _dragContentStart = 0, _previousPosition = 0, _dragVelocity = 0;
};

}  // namespace tarn::LinearScroller
