#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace tarn {

class Graphic;

// What a control's graphic is multiplied by in each state.
struct StateTints {
    Color normal = Colors::kWhite;
    Color hovered{0.93f, 0.93f, 0.93f};
    Color pressed{0.75f, 0.75f, 0.75f};
    Color disabled{0.7f, 0.7f, 0.7f, 0.5f};
};

// The base of controls: a press selects it, and its graphic shows its state. A subclass that overrides one
// of the On... functions calls this class's too.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    // Its own switch.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Running, interactable, and not locked by a canvas group.
    bool AcceptsInput() const;

    void Select();

    void OnPointerEnter(PointerData& data) override;
    void OnPointerExit(PointerData& data) override;
    void OnPointerDown(PointerData& data) override;
    void OnPointerUp(PointerData& data) override;
    void OnSelect(EventData&) override {}
    void OnDeselect(EventData&) override {}

    // The graphic of its own object when not set.
    Ref<Graphic> tinted;
    StateTints tints;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState();

    bool interactable_ = true, hovered_ = false, pressed_ = false;
};

}  // namespace tarn
