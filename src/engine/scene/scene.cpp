/*
 * Creates root objects in a scene and moves existing ones, with everything below them, among its
 * roots.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace tarn {

SceneObject& Scene::CreateObject(std::string name) {
    return GetWorld().CreateObject(std::move(name), std::make_unique<Transform>(), {}, *this);
}

void Scene::Adopt(SceneObject& object) {
    if (object.scene_ != this) object.GetTransform().Move(nullptr, *this);
}

}  // namespace tarn
