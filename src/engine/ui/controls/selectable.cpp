/*
 * Keeps a control's interactable, hovered and pressed flags and shows them as a tint on its
 * graphic. Pointer events set the flags, and ShowState turns them into one colour. The selection
 * itself is held by UiEvents(); an accepted left press or a call to Select() asks for it there.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/events/ui_dispatcher.h"
#include "engine/ui/graphics/graphic.h"

namespace tarn {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!IsRunning()) return;
    if (!interactable && UiEvents().Selected() == &Owner()) UiEvents().Select({});
    ShowState();
}

bool Selectable::AcceptsInput() const {
    return interactable_ && IsRunning() && CanvasGroup::AllowsInteraction(*this);
}

void Selectable::Select() {
    UiEvents().Select(Owner());
}

void Selectable::OnPointerEnter(PointerData&) {
    hovered_ = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerData&) {
    hovered_ = false;
    ShowState();
}

void Selectable::OnPointerDown(PointerData& data) {
    if (data.button != MouseButton::Left || !AcceptsInput()) return;
    pressed_ = true;
    ShowState();
    Select();
}

void Selectable::OnPointerUp(PointerData& data) {
    // Unlike the press, this does not ask AcceptsInput(): a control that was locked while held
    // must still let go.
    if (data.button != MouseButton::Left) return;
    pressed_ = false;
    ShowState();
}

void Selectable::OnEnable() {
    if (!tinted) tinted = GetComponent<Graphic>();
    ShowState();
}

void Selectable::OnDisable() {
    // Exit and release events reach running components only, so flags left set here would still
    // show after the next enable.
    hovered_ = pressed_ = false;
    if (!tinted) return;
    if (const auto renderer = tinted->GetComponent<CanvasRenderer>()) renderer->SetTint(Colors::kWhite);
}

void Selectable::ShowState() {
    if (!tinted) return;
    // The first match wins: held and hovered at once shows `pressed`, and switching the control
    // off meanwhile shows `disabled`.
    tinted->GetRenderer().SetTint(!interactable_ ? tints.disabled
                                  : pressed_     ? tints.pressed
                                  : hovered_     ? tints.hovered
                                                 : tints.normal);
}

}  // namespace tarn
