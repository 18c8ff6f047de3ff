/*
 * Copies per-frame state into the global property block, where shaders find values that neither a
 * draw's block nor its material sets. Time, camera and lighting are published separately, and each
 * value stays until the next call overwrites it, so a camera's values must be published before its
 * draws.
 */
#include "engine/render/pipeline/shader_globals.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/scene/transform.h"

namespace tarn {
namespace {

struct Ambient {
    Color sky, equator, ground;
};

// Reduces each ambient mode to three colours, so shaders need not know the mode. Flat repeats one
// colour; the skybox case falls back to the default sky material when none is set.
Ambient AmbientOf(const RenderSettings& settings) {
    if (settings.ambientMode == AmbientMode::Gradient) {
        return {settings.ambientSky, settings.ambientEquator, settings.ambientGround};
    }
    if (settings.ambientMode == AmbientMode::Flat) {
        return {settings.ambientColor, settings.ambientColor, settings.ambientColor};
    }
    const Material& sky = settings.skybox ? *settings.skybox : *Material::Default("Engine/Sky");
    const auto part = [&](std::string_view name) { return sky.GetColor(name) * settings.ambientIntensity; };
    return {part("_SkyColor"), part("_HorizonColor"), part("_GroundColor")};
}

}  // namespace

void PublishTime() {
    GlobalProperties().SetFloat("uTime", static_cast<float>(Time::Now()));
}

void PublishCamera(const Camera& camera) {
    GlobalProperties().SetVector("uCameraPosition", {camera.GetTransform().Position(), 1});
}

void PublishLighting() {
    PropertyBlock& globals = GlobalProperties();
    const RenderSettings& settings = GetRenderSettings();

    const Ref<Light> sun = Light::Sun();
    // Forward is the way the light travels, so it is negated. Without a sun the direction stays a
    // valid unit vector and the black colour removes its light.
    globals.SetVector("uToSun", {sun ? -sun->GetTransform().Forward() : kUp, 0});
    globals.SetColor("uSunColor", sun ? sun->color * sun->intensity : Colors::kBlack);
    globals.SetVector("uSunGlow", {settings.haloStrength, settings.flareStrength, 0, 0});

    const Ambient ambient = AmbientOf(settings);
    globals.SetColor("uAmbientSky", ambient.sky);
    globals.SetColor("uAmbientEquator", ambient.equator);
    globals.SetColor("uAmbientGround", ambient.ground);

    // FogMode starts at 1, which leaves 0 free to mean no fog.
    const int fogMode = settings.fog ? static_cast<int>(settings.fogMode) : 0;
    globals.SetVector("uFog", {fogMode, settings.fogStart, settings.fogEnd, settings.fogDensity});
    globals.SetColor("uFogColor", settings.fogColor);
}

}  // namespace tarn
