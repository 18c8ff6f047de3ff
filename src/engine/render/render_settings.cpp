/*
 * Keeps the current render settings and switches them as scene lightings come and go. The enabled
 * lightings form a list in order of enabling; settings and pipeline are restored from it
 * separately, since a lighting need not name a pipeline.
 */
#include "engine/render/render_settings.h"

#include "engine/base/services.h"
#include "engine/render/pipeline/render_pipeline.h"

namespace tarn {
namespace {

// The enabled ones; the last is in force.
struct Lightings {
    std::vector<const SceneLighting*> enabled;
};

// Lightmaps that objects have added by now stay where their renderers expect them.
void PutInForce(const RenderSettings& settings) {
    // Taken out before the assignment below overwrites them. Settings that bring their own
    // lightmaps replace them instead.
    std::vector<Lightmap> added = std::move(GetRenderSettings().lightmaps);
    GetRenderSettings() = settings;
    if (settings.lightmaps.empty()) GetRenderSettings().lightmaps = std::move(added);
}

}  // namespace

RenderSettings& GetRenderSettings() {
    return Service<RenderSettings>();
}

void SceneLighting::OnEnable() {
    Service<Lightings>().enabled.push_back(this);
    PutInForce(settings);
    if (pipeline) RenderPipeline::SetCurrent(pipeline);
}

void SceneLighting::OnDisable() {
    auto& enabled = Service<Lightings>().enabled;
    // Must be read before the erase. Disabling a lighting that is not the last leaves the current
    // settings untouched, including changes made to them since.
    const bool wasInForce = enabled.back() == this;
    std::erase(enabled, this);
    if (enabled.empty()) {
        GetRenderSettings() = {};
    } else if (wasInForce) {
        PutInForce(enabled.back()->settings);
    }

    if (!pipeline || pipeline != RenderPipeline::Current()) return;
    RenderPipeline::SetCurrent(nullptr);
    // The last one in the list that names a pipeline wins; with none, the null above has already
    // brought back the default.
    for (const SceneLighting* other : enabled) {
        if (other->pipeline) RenderPipeline::SetCurrent(other->pipeline);
    }
}

}  // namespace tarn
