/*
 * Raises onClick for a left click or a submit while input is accepted.
 */
#include "engine/ui/controls/button.h"

namespace tarn {

void Button::OnPointerClick(PointerData& data) {
    if (data.button == MouseButton::Left && AcceptsInput()) onClick();
}

void Button::OnSubmit(EventData&) {
    if (AcceptsInput()) onClick();
}

}  // namespace tarn
