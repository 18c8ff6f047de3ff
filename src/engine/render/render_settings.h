#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/light.h"

namespace tarn {

class Material;
class RenderPipeline;
class Texture;

enum class AmbientMode { Skybox, Gradient, Flat };
enum class FogMode { Linear = 1, Exponential, ExponentialSquared };

struct Lightmap {
    std::shared_ptr<Texture> color, direction;
};

// The light and air of the world. Reach the current ones with GetRenderSettings().
struct RenderSettings {
    std::shared_ptr<Material> skybox;
    Ref<Light> sun;

    // Skybox takes the skybox material's "_SkyColor", "_HorizonColor" and "_GroundColor", times the
    // intensity.
    AmbientMode ambientMode = AmbientMode::Flat;
    Color ambientColor{0.4f, 0.42f, 0.46f};
    Color ambientSky = Colors::kGrey, ambientEquator = Colors::kGrey, ambientGround = Colors::kGrey;
    float ambientIntensity = 1;

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor = Colors::kGrey;
    float fogDensity = 0.01f, fogStart = 0, fogEnd = 300;

    // The sky draws a halo and a flare around the sun.
    float haloStrength = 0.5f, flareStrength = 1, flareFadeSpeed = 3;

    std::vector<Lightmap> lightmaps;
};

RenderSettings& GetRenderSettings();

// A scene's own settings: they become the current ones when it is enabled. When it is disabled, those of the
// last one that is still enabled return, or else the defaults. The same goes for its pipeline, if it names
// one.
class SceneLighting final : public Component {
public:
    RenderSettings settings;
    std::shared_ptr<RenderPipeline> pipeline;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarn
