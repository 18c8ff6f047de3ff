#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/events/handlers.h"

namespace tarn {

// Where a mini-game build brings up its host's keyboard for an input field. Here the field needs no help.
class WXInputFieldAdapter final : public Component, public PointerClickHandler, public PointerExitHandler {
public:
    void OnPointerClick(PointerData&) override {}
    void OnPointerExit(PointerData&) override {}

    std::string defaultMsg;
    Ref<InputField> _inputField;

private:
    void OnStart() override { _inputField = GetComponent<InputField>(); }
};

}  // namespace tarn
