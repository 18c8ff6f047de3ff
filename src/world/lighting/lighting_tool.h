#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/render/render_settings.h"

namespace tarn::AssetsScripts {

// A lighting preset. The script has each field as a property in Pascal case.
class LightingAssets final : public DataAsset {
public:
    enum class EnvironmentSourceType { Skybox, Gradient, Color };

    std::shared_ptr<Material> skyboxMaterial;
    Ref<Light> sunSource;

    EnvironmentSourceType environmentSource = EnvironmentSourceType::Skybox;
    float intensityMultiplier = 0;
    Color skyColor = Colors::kWhite, equatorColor = Colors::kWhite, groundColor = Colors::kWhite;
    Color ambientColor = Colors::kWhite;

    bool fog = false;
    Color fogColor = Colors::kWhite;
    FogMode fogMode = FogMode::Linear;
    float density = 0, fogStart = 0, fogEnd = 0;

    float haloStrength = 0, flareFadeSpeed = 0, flareStrength = 0;
};

// An empty argument changes nothing.
namespace LightingTool {

// Sets only what the preset's ambient source and fog mode use; the other render settings stay.
void SetLightingData(const std::shared_ptr<LightingAssets>& preset);
// Presets are files written by hand, so there is nothing to save.
inline bool SaveLightingData(const std::shared_ptr<LightingAssets>&) {
    return true;
}
void SetRenderPipeline(std::shared_ptr<RenderPipeline> pipeline);

}  // namespace LightingTool
}  // namespace tarn::AssetsScripts
