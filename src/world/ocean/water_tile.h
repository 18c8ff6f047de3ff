#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace tarn {

// A piece of a sea's surface. It is placed in the world and keeps that place, unturned and unscaled, below
// its parent.
inline MeshRenderer& CreateWaterTile(std::string name, std::shared_ptr<Mesh> mesh,
                                     std::shared_ptr<Material> material, Vector3 position,
                                     Transform& parent) {
    MeshRenderer& renderer = SceneObject::Create(std::move(name)).AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    renderer.GetTransform().SetPosition(position);
    renderer.GetTransform().SetParent(parent);
    return renderer;
}

}  // namespace tarn
