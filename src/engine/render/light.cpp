/*
 * Keeps a list of the enabled lights and picks the sun: the light that the render settings name,
 * or else the most intense.
 */
#include "engine/render/light.h"

#include "engine/base/services.h"
#include "engine/render/render_settings.h"

namespace tarn {
namespace {

struct Lights {
    std::vector<Light*> enabled;
};

}  // namespace

Ref<Light> Light::Sun() {
    if (const Ref<Light> chosen = GetRenderSettings().sun) return chosen;
    const std::vector<Light*>& lights = Service<Lights>().enabled;
    // Among equals the first wins, which is the one enabled earliest.
    return lights.empty() ? nullptr : *std::ranges::max_element(lights, {}, &Light::intensity);
}

void Light::OnEnable() {
    Service<Lights>().enabled.push_back(this);
}

void Light::OnDisable() {
    std::erase(Service<Lights>().enabled, this);
}

}  // namespace tarn
