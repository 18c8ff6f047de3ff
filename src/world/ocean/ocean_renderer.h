#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "world/ocean/foam_baker.h"
#include "world/ocean/wave_passes.h"

namespace tarn {

class Mesh;

// The sea of the world map: flat patches whose shader gets wave maps from the graphics device every frame.
// It bakes its surf when it wakes, so the colliders under it must wake before it.
class OceanRenderer final : public Component, public WaveSettings, public FoamBaker {
public:
    using OceanPatchInfo = tarn::OceanPatchInfo;

    OceanPatchInfo CalOceanPathInfo() const;
    void SetMatProperties(Material& material) const;
    void SaveMapsToOceanPatch();

    // Changed settings reach the patches at the next frame. Counts that a scene cannot have are an error
    // naming the field.
    void OnFieldsLoaded() override;

    float mult = 2;            // the speed of the waves' time
    Vector2 tile_patch{1, 1};  // patches along x and z
    Vector3 patch_offset{0};
    float unitWidth = 1;  // between neighbouring vertices
    int tile = 1;         // wave fields per side of a patch

    std::shared_ptr<Shader> RenderMat;
    float LightWrappingValue = 1;
    Color ColorTint{0.5f, 0.65f, 0.75f}, SpecularColor{1, 0.25f, 0}, RimColor{0, 0, 1};
    int Glossiness = 64;
    std::shared_ptr<Texture> OceanGradientTex;
    float WaveDepthThreahold = 0;

    std::vector<Ref<SceneObject>> m_ocean_patches;
    std::optional<WavePasses> waves;  // empty until it has woken, and when that failed
    bool saved = false;

private:
    void OnWake() override;
    void OnFrame() override;

    void CheckCounts() const;
    void SetParams();
    void GenerateMesh();
    void GenTileOceanPatch();
    void GenerateTexture();
    std::vector<std::shared_ptr<Material>> PatchMaterials() const;

    std::shared_ptr<Mesh> mesh;
};

}  // namespace tarn
