/*
 * Computes the world box of a mesh, padding it before the transform so that boundsPadding scales
 * with the object.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/transform.h"

namespace tarn {

Bounds MeshRenderer::WorldBounds() {
    const Bounds local = mesh ? mesh->GetBounds() : Bounds{};
    return TransformBounds(GetTransform().LocalToWorld(),
                           {local.min - boundsPadding, local.max + boundsPadding});
}

}  // namespace tarn
