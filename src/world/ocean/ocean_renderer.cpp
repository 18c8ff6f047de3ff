/*
 * Builds the sea on waking and moves it every frame. OnWake checks the counts, bakes the foam,
 * creates the wave passes, and then makes one mesh that all patches share, each with its own
 * material. OnFrame advances the waves and hands the maps and settings to the patch materials only
 * while `saved` is false, which loading fields brings about. Without `waves`, as after a failed
 * wake, frames do nothing.
 */
#include "world/ocean/ocean_renderer.h"

#include "engine/base/time.h"
#include "engine/render/mesh_renderer.h"
#include "world/ocean/water_tile.h"

namespace tarn {
namespace {

// What a scene may ask for. The mesh is shared by every patch, and each foam texel is one ray cast as the
// sea wakes. A resolution of 256, the most, gives wave maps of 2048 texels a side.
constexpr int kMaxVerticesPerSide = 1024, kMaxResolution = 256, kMaxPatches = 4096, kMaxFoamTexels = 1024;

// The truncated count, or nothing when it cannot be one.
std::optional<int> CountOf(float value) {
    // Negated so that NaN fails too; converting it, or a value beyond int, would be undefined.
    // Negative values pass: -3.7 becomes -3, which later counts as no patches.
    if (!(std::abs(value) <= kMaxPatches)) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

void OceanRenderer::OnFieldsLoaded() {
    CheckCounts();
    // Makes the next GenerateTexture write every patch material again.
    saved = false;
}

void OceanRenderer::CheckCounts() const {
    // Must come first, since the resolution is a divisor in the next check.
    if (resolution < 2 || resolution > kMaxResolution)
        throw Error("resolution: {} is not from 2 to {}", resolution, kMaxResolution);
    // Limits the mesh to 1024 vertices a side: a resolution of 256 allows 4 tiles, one of 100
    // allows 10.
    if (tile < 1 || tile > kMaxVerticesPerSide / resolution) {
        throw Error("tile: {} with a resolution of {} is not from 1 to {}", tile, resolution,
                    kMaxVerticesPerSide / resolution);
    }
    const std::optional<int> across = CountOf(tile_patch.x), along = CountOf(tile_patch.y);
    // Both counts are at most 4096, so the product is at most 16,777,216 and fits an int. A
    // negative count is taken as zero, so that two negative ones do not multiply to a positive
    // number.
    if (!across || !along || std::max(*across, 0) * std::max(*along, 0) > kMaxPatches) {
        throw Error("tile_patch: {} x {} patches are more than {}", tile_patch.x, tile_patch.y, kMaxPatches);
    }
    for (const float side : {FoamTexesSize.x, FoamTexesSize.y}) {
        // The upper bound admits fractions such as 1024.9, whose whole part is still 1024. NaN
        // fails.
        if (!(side >= 1 && side < kMaxFoamTexels + 1)) {
            throw Error("FoamTexesSize: {} x {} is not from 1 x 1 to {} x {}", FoamTexesSize.x,
                        FoamTexesSize.y, kMaxFoamTexels, kMaxFoamTexels);
        }
    }
}

void OceanRenderer::OnWake() {
    try {
        CheckCounts();
    } catch (const Error& error) {
        // Adds the object's path, so that the message tells which sea in the scene is at fault.
        throw Error("{}: OceanRenderer: {}", Path(), error.what());
    }
    // The order matters: patches need the finished mesh and take the foam textures into their
    // materials, and RenderInitial needs the passes that SetParams creates.
    GenFoamTexes(CalOceanPathInfo());
    SetParams();
    GenerateMesh();
    GenTileOceanPatch();
    waves->RenderInitial();
}

void OceanRenderer::OnFrame() {
    if (!waves) return;
    GenerateTexture();
    // Comes after the waves have advanced, so a changed length or wind shows from the next frame
    // on.
    waves->Refresh(*this);
}

OceanPatchInfo OceanRenderer::CalOceanPathInfo() const {
    return {patch_offset + GetTransform().Position(),
            unitWidth * static_cast<float>(resolution) * tile_patch};
}

void OceanRenderer::SetParams() {
    Required(RenderMat, "OceanRenderer.RenderMat");
    // If a shader is missing this throws and leaves `waves` empty, which OnFrame tests.
    waves.emplace(*this);
}

void OceanRenderer::GenerateMesh() {
    const int side = tile * resolution;
    MeshData data;
    for (int i = 0; i < side; ++i) {
        for (int k = 0; k < side; ++k) {
            data.vertices.push_back(Vector3(i, 0, k) * unitWidth);
            data.normals.push_back(kUp);
            data.uvs[0].push_back(Vector2(i, k) / (side - 1.0f));

            const int h = i * side + k;
            // The last vertex along z has no neighbour to form a triangle with. Each remaining
            // vertex adds one triangle towards the next row and one towards the previous, and the
            // two halves of a cell come from different rows. With a side of 3, vertex 0 adds {0,
            // 1, 3} and vertex 3 adds {3, 1, 4}, which together fill the first cell.
            if (k == side - 1) continue;
            if (i < side - 1) data.indices.insert(data.indices.end(), {h, h + 1, h + side});
            if (i > 0) data.indices.insert(data.indices.end(), {h, h - side + 1, h + 1});
        }
    }
    mesh = std::make_shared<Mesh>(std::move(data));
}

void OceanRenderer::GenTileOceanPatch() {
    // Measured in cells, one fewer than the vertices: with a resolution of 64 and one tile,
    // patches lie 63 units apart and share their edges.
    const float spacing = unitWidth * static_cast<float>((resolution - 1) * tile);
    for (int x = 0; x < TruncateToInt(tile_patch.x); ++x) {
        for (int y = 0; y < TruncateToInt(tile_patch.y); ++y) {
            // One material for each patch, because `_TilePathInfo` holds the patch's own place in
            // the grid.
            const auto material = std::make_shared<Material>(RenderMat);
            material->SetVector("_TilePathInfo", {x, y, tile, tile});
            SetMatProperties(*material);

            MeshRenderer& patch =
                CreateWaterTile(fmt::format("ocean patch {}", m_ocean_patches.size()), mesh, material,
                                Vector3(x, 0, y) * spacing + patch_offset, GetTransform());
            patch.boundsPadding = length / 16;  // more than any wave that the field can hold
            m_ocean_patches.push_back(patch.Owner());
        }
    }
}

void OceanRenderer::GenerateTexture() {
    // Runs every frame, even when the materials are up to date. The passes draw into the same
    // textures each time, so the materials need them bound only once.
    waves->Advance(Time::Delta() * mult);
    if (saved) return;
    SaveMapsToOceanPatch();
    for (const auto& material : PatchMaterials()) SetMatProperties(*material);
    // Set last, so that an error above leaves the work to be tried again.
    saved = true;
}

void OceanRenderer::SaveMapsToOceanPatch() {
    const WavePasses& maps = Required(waves, "OceanRenderer.waves");
    for (const auto& material : PatchMaterials()) {
        material->SetTexture("_Anim", maps.displacementTexture);
        material->SetTexture("_Bump", maps.normalTexture);
        material->SetTexture("_White", maps.whiteTexture);
        material->SetTexture("_Height", maps.heightTexture);
        material->SetInt("_TileSize", tile);
    }
}

void OceanRenderer::SetMatProperties(Material& material) const {
    material.SetFloat("_LightWrap", LightWrappingValue);
    material.SetColor("_Tint", ColorTint);
    material.SetColor("_SpecColor", SpecularColor);
    material.SetColor("_RimColor", RimColor);
    material.SetInt("_Glossiness", Glossiness);
    material.SetTexture("_GradientTex", OceanGradientTex);
    material.SetFloat("_WaveDepthThreahold", WaveDepthThreahold);
    material.SetTexture("_FoamHeightTex", FoamHeightTex);
    material.SetTexture("_FoamNormalTex", FoamNormalTex);

    // Where the baked textures lie in the world, which the patches' own coordinates do not tell.
    const auto [corner, size] = CalOceanPathInfo();
    material.SetVector("_FoamArea", {corner.x, corner.z, size.x, size.y});
}

std::vector<std::shared_ptr<Material>> OceanRenderer::PatchMaterials() const {
    std::vector<std::shared_ptr<Material>> materials;
    for (const Ref<SceneObject>& patch : m_ocean_patches) {
        // Patches whose reference is empty are passed over.
        if (patch) materials.push_back(patch->Require<MeshRenderer>().OwnMaterial());
    }
    return materials;
}

}  // namespace tarn
