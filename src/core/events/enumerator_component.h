#pragma once

#include "core/registry/markers.h"
#include "engine/scene/component.h"

namespace tarn {

// Runs the tasks of plain objects, which have no component of their own to start them on.
class IEnumeratorComponent final : public Component, public TFW::IComponent {
public:
    void StartIEnum(Task routine) { StartTask(std::move(routine)); }
};

}  // namespace tarn
