/*
 * Copies a lighting preset into the global render settings and switches the render pipeline.
 * SetLightingData writes the sky, sun, halo and flare values itself and leaves ambient light and
 * fog to two helpers, which write only the values their mode uses. Because values are copied, a
 * later change to the preset shows only after another call.
 */
#include "world/lighting/lighting_tool.h"

#include "core/log/logger.h"
#include "engine/render/pipeline/render_pipeline.h"

namespace tarn::AssetsScripts::LightingTool {
namespace {

void ApplyAmbient(const LightingAssets& preset, RenderSettings& settings) {
    using Source = LightingAssets::EnvironmentSourceType;
    // Each source sets the mode together with its own values. The values of the other sources keep
    // what an earlier preset gave them, which has no effect until their mode is chosen again.
    switch (preset.environmentSource) {
        case Source::Color:
            settings.ambientMode = AmbientMode::Flat;
            settings.ambientColor = preset.ambientColor;
            break;
        case Source::Gradient:
            settings.ambientMode = AmbientMode::Gradient;
            settings.ambientSky = preset.skyColor;
            settings.ambientEquator = preset.equatorColor;
            settings.ambientGround = preset.groundColor;
            break;
        case Source::Skybox:
            settings.ambientMode = AmbientMode::Skybox;
            settings.ambientIntensity = preset.intensityMultiplier;
            break;
    }
}

void ApplyFog(const LightingAssets& preset, RenderSettings& settings) {
    settings.fog = preset.fog;
    // With fog off, only the switch is written; colour, mode and distances stay as they were.
    if (!preset.fog) return;
    settings.fogColor = preset.fogColor;
    settings.fogMode = preset.fogMode;
    // Linear fog is set by a start and an end distance, both exponential modes by a density.
    if (preset.fogMode == FogMode::Linear) {
        settings.fogStart = preset.fogStart;
        settings.fogEnd = preset.fogEnd;
    } else if (preset.fogMode == FogMode::Exponential || preset.fogMode == FogMode::ExponentialSquared) {
        settings.fogDensity = preset.density;
    }
}

std::string NameOf(FogMode mode) {
    switch (mode) {
        case FogMode::Linear:
            return "Linear";
        case FogMode::Exponential:
            return "Exponential";
        case FogMode::ExponentialSquared:
            return "ExponentialSquared";
    }
    // A value outside the three known modes is shown as its number, so the log line still tells
    // what the preset held.
    return std::to_string(static_cast<int>(mode));
}

}  // namespace

void SetLightingData(const std::shared_ptr<LightingAssets>& preset) {
    if (!preset) return;
    RenderSettings& settings = GetRenderSettings();
    settings.skybox = preset->skyboxMaterial;
    settings.sun = preset->sunSource;
    ApplyAmbient(*preset, settings);
    ApplyFog(*preset, settings);
    settings.haloStrength = preset->haloStrength;
    settings.flareFadeSpeed = preset->flareFadeSpeed;
    settings.flareStrength = preset->flareStrength;

    // The switch and the mode come from the preset, the distances from the settings after the
    // update. For a preset without linear fog these are therefore the distances that were already
    // there.
    Logger::Log(fmt::format("设置成功:{}:{}={}={}", Value(preset->fog).ToString(), NameOf(preset->fogMode),
                            settings.fogStart, settings.fogEnd));
}

void SetRenderPipeline(std::shared_ptr<RenderPipeline> pipeline) {
    if (pipeline) RenderPipeline::SetCurrent(std::move(pipeline));
}

}  // namespace tarn::AssetsScripts::LightingTool
