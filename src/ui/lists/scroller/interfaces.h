#pragma once

#include "engine/reflect/scene_event.h"
#include "engine/scene/layout_rect.h"

namespace tarn::LinearScroller {

using ScrollerEvent = SceneEvent<int>;

class IScroller {
public:
    virtual ~IScroller() = default;

    virtual bool IsInitialized() const = 0;
    virtual ScrollerEvent& OnValueChanged() = 0;
    virtual float VirtualSize() const = 0;
    virtual int ItemCount() const = 0;
    virtual int CurrentIndex() const = 0;
    virtual void JumpTo(int index) = 0;
    virtual void ScrollTo(int index) = 0;
};

template <class Data>
class IScrollerOf {
public:
    virtual ~IScrollerOf() = default;
    // Null when there is none.
    virtual std::shared_ptr<Data> CurrentItem() const = 0;
};

// Where and how large an entry was last drawn.
class IScrollerData {
public:
    virtual ~IScrollerData() = default;

    Vector2 anchorPostion{0};
    Vector3 localScale{1};
};

// The component of a scroller's item objects.
template <class Data>
class IScrollerPrefab {
public:
    virtual ~IScrollerPrefab() = default;

    virtual void ChangeScales(Vector3 scale, Vector2 position) = 0;
    virtual LayoutRect& RectTransform() const = 0;
    virtual void SetData(int index, std::shared_ptr<Data> data) = 0;
    virtual void OnReturnToPool() = 0;
};

}  // namespace tarn::LinearScroller
