#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/events/handlers.h"
#include "ui/lists/scroller/interfaces.h"

namespace tarn::LinearScroller {

// One entry of a LinearScroller, with the callbacks that dress the object showing it.
class LinearScrollerData final : public Object, public IScrollerData {
public:
    using Callback = ActionOf<std::shared_ptr<LinearScrollerData>, Ref<SceneObject>>;

    LinearScrollerData(Value value, Callback refresh)
        : data(std::move(value)), onRefresh(std::move(refresh)) {}

    void SetUpdate(Callback callback, bool enable = true) {
        onUpdate = std::move(callback);
        enableUpdate = enable;
    }
    // With this one set, placing and scaling the object is up to the callback.
    void SetChangeScales(Callback callback) { onChangeScales = std::move(callback); }
    void SetClick(Callback callback) { onClick = std::move(callback); }
    void ResetData(Value value) { data = std::move(value); }
    void ResetItem(Ref<SceneObject> object) { item = object; }

    Value data;
    Ref<SceneObject> item;  // the object that took it last
    Callback onRefresh, onUpdate, onChangeScales, onClick;
    bool enableUpdate = false;
};

// Passes what happens to an item object on to the callbacks of its entry.
class LinearScrollerBehaviour : public Component,
                                public IScrollerPrefab<LinearScrollerData>,
                                public PointerClickHandler {
public:
    void ChangeScales(Vector3 scale, Vector2 position) override;
    LayoutRect& RectTransform() const override { return GetLayoutRect(); }
    void SetData(int index, std::shared_ptr<LinearScrollerData> data) override;
    void OnReturnToPool() override {}
    void OnPointerClick(PointerData& data) override;

    std::shared_ptr<LinearScrollerData> Data;  // null until it is first shown
    ActionOf<int> ClickHandler;

private:
    void OnFrame() override;

    bool _enableUpdate = false;
    int _index = 0;
};

}  // namespace tarn::LinearScroller
