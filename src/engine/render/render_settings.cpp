#include "engine/render/render_settings.h"

#include "engine/base/services.h"
#include "engine/render/pipeline/render_pipeline.h"

namespace tarn {
namespace {

// Only the one whose settings hold takes them away again.
struct LightingInForce {
    const SceneLighting* owner = nullptr;
};

}  // namespace

RenderSettings& GetRenderSettings() {
    return Service<RenderSettings>();
}

void SceneLighting::OnEnable() {
    Service<LightingInForce>().owner = this;
    // Lightmaps that the scene's objects have added by now stay where their renderers expect them.
    std::vector<Lightmap> added = std::move(GetRenderSettings().lightmaps);
    GetRenderSettings() = settings;
    if (settings.lightmaps.empty()) GetRenderSettings().lightmaps = std::move(added);
    if (pipeline) RenderPipeline::SetCurrent(pipeline);
}

void SceneLighting::OnDisable() {
    if (Service<LightingInForce>().owner != this) return;
    Service<LightingInForce>().owner = nullptr;
    GetRenderSettings() = {};
    if (pipeline) RenderPipeline::SetCurrent(nullptr);
}

}  // namespace tarn
