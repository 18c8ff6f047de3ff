#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tarn {

using ObjectList = std::vector<Ref<SceneObject>>;

// Passes over empty slots. The list is copied, as waking an object may edit it.
inline void SetAllActive(ObjectList objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace tarn
