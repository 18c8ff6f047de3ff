/*
 * Gathers the renderers into groups by material name, removes the sources, then builds one
 * combined mesh per group. Gathering has to finish first, because the parts of a group may be
 * spread over the whole hierarchy.
 */
#include "world/scenery/tool_combine_mesh.h"

#include "core/log/logger.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace tarn {
namespace {

struct Group {
    std::shared_ptr<Material> material;
    int layer;
    std::vector<Mesh::Part> parts;
};

}  // namespace

void Tool_CombineMesh::CombineMesh() {
    const Matrix4 toOwnSpace = GetTransform().WorldToLocal();
    std::vector<Group> groups;
    for (const Ref<MeshRenderer>& source : GetComponentsBelow<MeshRenderer>()) {
        const std::shared_ptr<Material>& material = source->SharedMaterial();
        if (!material) {
            Logger::Log(LogColor::red, "材质为空：" + source->Name());
            continue;
        }
        // The first renderer of a name decides the material and layer of the whole group; insert
        // returns the new entry, so the lines below treat both cases alike.
        auto group =
            std::ranges::find(groups, material->Name(), [](const Group& g) { return g.material->Name(); });
        if (group == groups.end()) group = groups.insert(group, {material, source->Owner().Layer()});
        // Brings vertices from the source's space through the world into ours. A renderer without
        // a mesh adds no part but is still removed.
        if (source->mesh)
            group->parts.push_back({source->mesh, toOwnSpace * source->GetTransform().LocalToWorld()});

        // Our own object has to stay, since the result goes below it.
        &source->Owner() == &Owner() ? Destroy(source) : Destroy(source->Owner());
    }

    for (const Group& group : groups) {
        const std::string& name = group.material->Name();
        // Two levels: a "Combine_" object below ours, and the renderer's object below that.
        SceneObject& merged =
            SceneObject::Create(name, SceneObject::Create("Combine_" + name, GetTransform()).GetTransform());
        merged.SetLayer(group.layer);
        auto& renderer = merged.AddComponent<MeshRenderer>();
        renderer.mesh = Mesh::Combine(group.parts);
        renderer.SetSharedMaterial(group.material);
        renderer.shadowMode = shadowMode;
        renderer.receiveShadows = true;
    }
}

}  // namespace tarn
