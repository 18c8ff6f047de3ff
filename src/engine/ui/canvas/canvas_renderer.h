#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/graphics/mesh_builder.h"

namespace tarn {

class Material;
class Texture;

// Holds what its canvas draws for one object. A graphic adds one and fills it; it may also be filled by hand.
class CanvasRenderer final : public Component {
public:
    const MeshBuilder& GetMesh() const { return mesh_; }
    void SetMesh(const MeshBuilder& mesh);
    void Clear();

    // Null stands for the default UI material and for plain white.
    void SetMaterial(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture);
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    // Multiplies the mesh's colours without rebuilding it.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    float Alpha() const { return tint_.a; }
    void SetAlpha(float alpha) { tint_.a = Clamp01(alpha); }

    // The mesh's extent in the object's own space.
    const Rect& MeshBounds() const { return bounds_; }
    // No two meshes of a run share one.
    std::uint64_t MeshVersion() const { return version_; }

    bool culled = false;
    // Draws the object's origin on a whole pixel, which keeps glyphs crisp.
    bool snapToPixels = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    MeshBuilder mesh_;
    Rect bounds_;
    std::uint64_t version_ = 0;
    std::shared_ptr<Material> material_;
    std::shared_ptr<Texture> texture_;
    Color tint_ = Colors::kWhite;
};

}  // namespace tarn
