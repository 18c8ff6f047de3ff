/*
 * A Selectable that reports a pointer click and a submit through the same event, onClick.
 */
#pragma once

#include "engine/reflect/scene_event.h"
#include "engine/ui/controls/selectable.h"

namespace tarn {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    void OnPointerClick(PointerData& data) override;
    void OnSubmit(EventData& data) override;

    SceneEvent<> onClick;
};

}  // namespace tarn
