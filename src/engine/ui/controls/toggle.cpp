/*
 * Switches a value by click or submit, and lets a group keep its running toggles exclusive. A
 * toggle enters its group's list when enabled and leaves it when disabled. Set applies the group's
 * rule through that list, then shows the value and notifies.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/graphics/graphic.h"

namespace tarn {

void Toggle::Set(bool on, bool notify) {
    if (on == on_) return;
    on_ = on;
    if (group_ && group_->IsRunning() && IsRunning()) {
        // on_ is already false when switching off, so finding no active toggle means this was the
        // last one. It goes back on.
        if (!group_->allowsNone && !group_->ActiveToggle()) on_ = true;
        if (on_) SwitchOthersOff(notify);
    }
    ShowValue();
    if (notify) onValueChanged(on_);
}

void Toggle::SwitchOthersOff(bool notify) {
    // Works on a copy because listeners may change the group's list. The caller is already on, so
    // each toggle switched off here finds an active one and stays off.
    for (const Ref<Toggle>& other : std::vector(group_->toggles_)) {
        if (other && other != this) other->Set(false, notify);
    }
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (group == group_) return;
    Leave();
    group_ = group;
    if (IsRunning()) Join();
}

void Toggle::Join() {
    if (!group_) return;
    group_->toggles_.emplace_back(this);
    if (on_ && group_->Enabled()) SwitchOthersOff(true);
}

void Toggle::Leave() {
    if (group_) std::erase(group_->toggles_, Ref(this));
}

void Toggle::ShowValue() {
    if (checkmark && IsRunning()) checkmark->GetRenderer().SetAlpha(on_);
}

void Toggle::OnPointerClick(PointerData& data) {
    if (data.button == MouseButton::Left && AcceptsInput()) SetOn(!on_);
}

void Toggle::OnSubmit(EventData&) {
    if (AcceptsInput()) SetOn(!on_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
    Join();
}

void Toggle::OnDisable() {
    Leave();
    Selectable::OnDisable();
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(toggles_, [](const Ref<Toggle>& t) { return t && t->IsOn(); });
    return found == toggles_.end() ? nullptr : *found;
}

void ToggleGroup::SwitchAllOff() {
    // Otherwise the last toggle would switch itself back on. Guarded keeps a listener's exception
    // from skipping the restore below.
    const bool allowed = std::exchange(allowsNone, true);
    for (const Ref<Toggle>& toggle : std::vector(toggles_)) {
        if (toggle) Guarded([&] { toggle->SetOn(false); });
    }
    allowsNone = allowed;
}

}  // namespace tarn
