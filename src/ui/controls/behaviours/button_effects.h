#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/events/handlers.h"

namespace tarn {

class Button;
class Template;
class Toggle;
class Tween;

// Plays a built-in effect on its object at every click.
class ButtonClickEffect final : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerData& data) override;

    std::string effectName = "ui_anniudianji_lan";
    float destoryTime = 2;

private:
    void OnDisable() override;

    std::shared_ptr<Template> prefab;
    Ref<SceneObject> fx;  // the latest instance
};

// Scales a button or toggle while it is pressed.
class ButtonPressScale : public Component,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public PointerEnterHandler,
                         public PointerExitHandler {
public:
    void OnPointerDown(PointerData& data) override;
    void OnPointerUp(PointerData& data) override;
    void OnPointerEnter(PointerData&) override {}
    void OnPointerExit(PointerData&) override {}

    Vector3 pressed{0.9f};
    float duration = 0.08f;

protected:
    virtual Vector3 ReleasedScale() const { return Vector3(1); }
    bool Interactable() const;
    Tween& ScaleTo(Vector3 scale);

private:
    void OnWake() override;

    Ref<Button> button;
    Ref<Toggle> toggle;
    bool isClick = false;  // from the press until it has sprung back
    bool isUp = false;
};

// The same, and it also grows under the pointer.
class ButtonPressScaleTest final : public ButtonPressScale {
public:
    ButtonPressScaleTest() { pressed = Vector3(1.05f); }

    void OnPointerEnter(PointerData& data) override;
    void OnPointerExit(PointerData& data) override;

    Vector3 hover{1.2f};

private:
    Vector3 ReleasedScale() const override { return hover; }
};

}  // namespace tarn
