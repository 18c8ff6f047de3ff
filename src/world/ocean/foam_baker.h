#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/material.h"
#include "engine/render/pixel_texture.h"
#include "engine/render/render_texture.h"

namespace tarn {

// The area that an ocean's patches cover.
struct OceanPatchInfo {
    Vector3 OceanPatchPos;
    Vector2 OceanPatchSize;
};

// Bakes the textures of the surf from the colliders under the sea, and saves each as a PNG file.
class FoamBaker {
public:
    // Below the working directory.
    static constexpr std::string_view tex_folder_path = "Assets/Res/Effects/Textures/FFTOcean";

    // The five steps below, in order.
    void GenFoamTexes(const OceanPatchInfo& area);
    void GenSkewLutTex();
    void GenHeightMapByRayOriginPoint(const OceanPatchInfo& area);
    void GenFoamHeightTex();
    void GenGradTexByHeightMap();
    void GenNormalTexWithGradTexAndLutTex();

    // Where a phase lands in a wave that leans forward.
    float CalSkewLut(float x) const;
    // How far the nearest collider lies below the point, at most MaxDistance.
    float CalHeightByRay(Vector3 origin) const;

    // A file that cannot be written is a warning: the game never reads these back.
    static void SaveRenderTextureToPng(RenderTexture& texture, const std::filesystem::path& folder,
                                       const std::string& name);
    static void SaveTexture2DToPNG(const PixelTexture& texture, const std::filesystem::path& folder,
                                   const std::string& name);

    float B = 1;      // skews the phase
    float Amp = 1;    // of the surf
    float K = 0;      // grows the lookup's exponent with the phase
    float T = 6.28f;  // scales the lookup's result
    float R = 2;      // crests between the open sea and the shore
    Vector2 FoamTexesSize{0};
    float MaxDistance = 32;
    std::shared_ptr<Shader> FoamHeightGenShader, FoamNormalGenShader;
    Vector3 WaveSourcePos{0};

    std::shared_ptr<PixelTexture> SkewLutTex, FoamTerrianHeightTex, FoamTerrianGradTex;
    std::shared_ptr<RenderTexture> FoamHeightTex, FoamNormalTex;

private:
    RenderTextureSpec BakedSpec() const;
    std::shared_ptr<RenderTexture> Bake(Material& material) const;
};

}  // namespace tarn
