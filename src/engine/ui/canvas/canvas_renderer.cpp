/*
 * Keeps one object's mesh, material and texture for its canvas, and is in the CanvasTree only
 * while enabled.
 */
#include "engine/ui/canvas/canvas_renderer.h"

#include "engine/base/services.h"
#include "engine/ui/canvas/canvas_tree.h"

namespace tarn {

void CanvasRenderer::SetMesh(const MeshBuilder& mesh) {
    // One counter serves all renderers, so versions differ between them too. An equal mesh returns
    // early and keeps its version, which spares the batch a merge.
    static std::uint64_t lastVersion = 0;
    if (mesh == mesh_) return;
    mesh_ = mesh;
    bounds_ = BoundsOf(mesh.Vertices());
    version_ = ++lastVersion;
}

void CanvasRenderer::Clear() {
    SetMesh({});
}

void CanvasRenderer::SetMaterial(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture) {
    material_ = std::move(material);
    texture_ = std::move(texture);
}

void CanvasRenderer::OnEnable() {
    Service<CanvasTree>().Enter(&CanvasTree::Node::renderer, *this);
}

void CanvasRenderer::OnDisable() {
    Service<CanvasTree>().Leave(&CanvasTree::Node::renderer, *this);
}

}  // namespace tarn
