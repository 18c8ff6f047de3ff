#pragma once

#include "engine/scene/scene_object.h"

namespace tarn {

// Copies an object with everything below it, through the stored fields of its components. References into
// the original then point into the copy; assets are shared. The copy is named "<name> (copy)", keeps the
// original's local placement, and has woken by the time this returns if it is active.
SceneObject& Instantiate(const SceneObject& original, Ref<Transform> parent = {});
// The same at a place in the world.
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Ref<Transform> parent = {});

// A copy under the original's name that stays backstage, where nothing wakes.
SceneObject& CopyBackstage(const SceneObject& original);

}  // namespace tarn
