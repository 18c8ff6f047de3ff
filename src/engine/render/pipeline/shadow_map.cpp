/*
 * Renders the scene's shadow casters into one depth texture from the sun's direction, then
 * publishes the texture and its texel size as global properties. The texture is shared by all
 * calls, so a map and its matrix are good only until the next call.
 */
#include "engine/render/pipeline/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/services.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/draw_call.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/transform.h"

namespace tarn {
namespace {

// Texels along each side of the square map.
constexpr int kSize = 2048;

struct ShadowTexture {
    // Blending neighbouring depths would give a depth that belongs to no surface.
    ShadowTexture() { texture->SetFilter(TextureFilter::Nearest); }

    std::shared_ptr<RenderTexture> texture =
        std::make_shared<RenderTexture>(RenderTextureSpec{kSize, kSize, TextureFormat::RFloat, 24});
};

}  // namespace

Matrix4 DrawShadowMap(const Camera& camera, std::span<const Draw> draws) {
    // Reset first, so that the early returns below do not leave the texel size of an earlier map
    // in force.
    GlobalProperties().SetVector("uShadowTexel", Vector4(0));
    const Ref<Light> sun = Light::Sun();
    if (!sun || sun->shadowDistance <= 0) return {};

    DrawList casters;
    const Material* depthOnly = Material::Default("Engine/ShadowDepth").get();
    for (const Draw& draw : draws) {
        if (draw.castsShadow)
            casters.push_back({.mesh = draw.mesh, .material = depthOnly, .matrix = draw.matrix});
    }
    if (casters.empty()) return {};

    // The map covers a ball, so its size does not change as the camera turns, and it moves by whole texels,
    // so that the edges of shadows do not crawl.
    const float radius = sun->shadowDistance * 0.6f, texel = 2 * radius / kSize;
    const Matrix4 toSun = glm::mat4_cast(glm::conjugate(sun->GetTransform().Rotation()));
    // With a shadow distance of 50 the ball has radius 30 and its centre lies 25 ahead of the
    // camera, so along the view it reaches from 5 behind to 55 ahead. A texel is then 60 / 2048,
    // about 0.03.
    const Vector3 middle = camera.ViewportToWorld({0.5f, 0.5f, sun->shadowDistance / 2});
    const Vector3 center = glm::round(TransformPoint(toSun, middle) / texel) * texel;
    // The depth range is twice the radius to either side, so casters outside the ball but towards
    // the sun still land in the map.
    const Matrix4 worldToShadow = glm::ortho(-radius, radius, -radius, radius, -2 * radius, 2 * radius) *
                                  glm::translate(Matrix4(), -center) * toSun;

    const auto& texture = Service<ShadowTexture>().texture;
    // White stores 1 wherever no caster is drawn.
    texture->Clear(Colors::kWhite);
    MakeDraws({*texture, worldToShadow}, casters);
    GlobalProperties().SetTexture("uShadowMap", texture);
    GlobalProperties().SetVector("uShadowTexel", {texel, kSize, 0, 0});
    return worldToShadow;
}

}  // namespace tarn
