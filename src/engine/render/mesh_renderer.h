#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace tarn {

// Holds a mesh and draws it; no separate filter component is needed.
//
//   "MeshRenderer": {"mesh": "Meshes/Cube", "material": "Materials/Rock"}
//   "MeshRenderer": {"mesh": "Meshes/Cube", "color": "#e0b25a"}       a lit material of its own
class MeshRenderer final : public Renderer {
public:
    Bounds WorldBounds() override;

    std::shared_ptr<Mesh> mesh;
    float boundsPadding = 0;  // how far the shader may move a vertex, in the mesh's units

private:
    void FillDraw(const Camera&, Draw& draw) override { draw.mesh = mesh.get(); }
    std::string_view DefaultShader() const override { return "Engine/Lit"; }
};

}  // namespace tarn
