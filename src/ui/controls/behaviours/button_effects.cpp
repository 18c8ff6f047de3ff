/*
 * Gives buttons visual feedback: an effect spawned at each click, and a scale tween on press and
 * release. The press handlers share two flags, which keep a second press or release from starting
 * another tween. The derived class changes only the scales and adds the reaction to hovering.
 */
#include "ui/controls/behaviours/button_effects.h"

#include "core/assets/load_history.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"

namespace tarn {

void ButtonClickEffect::OnPointerClick(PointerData&) {
    const bool isFirst = !prefab;
    // The template is kept until the component is disabled, so only the first click after that
    // loads it again.
    if (isFirst) prefab = BuiltinResources::Require<Template>("A/Effect/UI/" + effectName);

    fx = Instantiate(*prefab, GetTransform());
    fx->GetTransform().SetLocalPosition(Vector3(0));
    fx->SetActive(true);
    // Each instance has its own timer, so quick clicks overlap.
    Destroy(fx, destoryTime);
    if (isFirst) prefab->Root().SetActive(false);
}

void ButtonClickEffect::OnDisable() {
    SharedHistory().Release(effectName);
    // Ends the latest instance early. Older ones run until their timers expire.
    Destroy(std::exchange(fx, {}));
    prefab.reset();
}

void ButtonPressScale::OnPointerDown(PointerData&) {
    // isClick stays set while the scale springs back, so a press during that time is ignored.
    if (!Interactable() || isClick) return;
    isClick = true;
    isUp = false;
    ScaleTo(pressed);
}

void ButtonPressScale::OnPointerUp(PointerData&) {
    if (!Interactable() || isUp) return;
    isUp = true;
    ScaleTo(ReleasedScale()).WhenDone({this, [this] { isClick = false; }});
}

bool ButtonPressScale::Interactable() const {
    // A button takes precedence over a toggle. With neither, nothing scales.
    return button ? button->Interactable() : toggle && toggle->Interactable();
}

Tween& ButtonPressScale::ScaleTo(Vector3 scale) {
    return Tweens::Scale(GetTransform(), scale, duration);
}

void ButtonPressScale::OnWake() {
    button = GetComponent<Button>();
    toggle = GetComponent<Toggle>();
}

void ButtonPressScaleTest::OnPointerEnter(PointerData&) {
    if (Interactable()) ScaleTo(hover);
}

void ButtonPressScaleTest::OnPointerExit(PointerData&) {
    if (Interactable()) ScaleTo(Vector3(1));
}

}  // namespace tarn
