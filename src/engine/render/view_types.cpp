/*
 * Tells the type registry the names, members and flags of the camera, renderer, lighting and
 * pipeline types. DescribeViewTypes runs four helpers in turn, which chain calls on what Describe
 * returns and pair a member's public name with its pointer or accessors. The registry passed down
 * is the only state they touch. Within a helper, enums and base types are described ahead of the
 * classes that use them.
 */
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/blur_feature.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"

namespace tarn {
namespace {

// For members that carry both flags. An entry with kBound alone is not marked as stored, and an
// entry without flags takes the default of the call it is passed to.
constexpr MemberFlags kOpen = kStored | kBound;

void DescribeCamera(TypeRegistry& types) {
    using Clear = CameraClear;
    // The strings are given separately from the C++ names, so renaming Clear::Sky in the code
    // would leave the registered name "Sky" as it is.
    types.DescribeEnum<Clear>(
        "CameraClear",
        {{"Sky", Clear::Sky}, {"Color", Clear::Color}, {"Depth", Clear::Depth}, {"Nothing", Clear::Nothing}});
    // layerCullDistances, postProcessing and rendererIndex pass no flags, so they do not ask for
    // kBound here. The static property main has a getter and no setter, so it can be read but not
    // assigned through its description.
    types.Describe<Camera, Component>("Camera")
        .Field("orthographic", &Camera::orthographic, kOpen)
        .Field("orthographicSize", &Camera::orthographicSize, kOpen)
        .Field("fieldOfView", &Camera::fieldOfView, kOpen)
        .Field("nearPlane", &Camera::nearPlane, kOpen)
        .Field("farPlane", &Camera::farPlane, kOpen)
        .Field("order", &Camera::order, kOpen)
        .Field("clear", &Camera::clear, kOpen)
        .Field("background", &Camera::background, kOpen)
        .Field("cullingMask", &Camera::cullingMask, kOpen)
        .Field("layerCullDistances", &Camera::layerCullDistances)
        .Field("targetTexture", &Camera::targetTexture, kOpen)
        .Field("postProcessing", &Camera::postProcessing)
        .Field("rendererIndex", &Camera::rendererIndex)
        .StaticProperty("main", &Camera::Main, kBound)
        .Method("WorldToScreen", &Camera::WorldToScreen, kBound)
        .Method("ScreenToWorld", &Camera::ScreenToWorld, kBound)
        .Method("WorldToViewport", &Camera::WorldToViewport, kBound);
}

void DescribeRenderers(TypeRegistry& types) {
    types.DescribeEnum<ShadowMode>("ShadowMode", {{"Off", ShadowMode::Off},
                                                  {"On", ShadowMode::On},
                                                  {"TwoSided", ShadowMode::TwoSided},
                                                  {"ShadowsOnly", ShadowMode::ShadowsOnly}});
    // The material is described through an accessor pair, not a field pointer. Reading it calls
    // SharedMaterial, so taking the value does not go through OwnMaterial, which is offered as a
    // method of its own.
    types.Describe<Renderer, Component>("Renderer")
        .Property("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial, kOpen)
        .Method("OwnMaterial", &Renderer::OwnMaterial, kBound)
        .Field("sortingOrder", &Renderer::sortingOrder, kOpen)
        .Field("shadowMode", &Renderer::shadowMode)
        .Field("receiveShadows", &Renderer::receiveShadows)
        .Field("lightmapIndex", &Renderer::lightmapIndex)
        .Field("lightmapTiling", &Renderer::lightmapTiling);

    // color has no field behind it: it reads and writes the main color of the material. It is not
    // marked kStored; if it were, restoring it would run the setter and so call OwnMaterial, on
    // top of restoring the material itself.
    types.Describe<MeshRenderer, Renderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh, kOpen)
        .Field("boundsPadding", &MeshRenderer::boundsPadding)
        .Property(
            "color",
            [](MeshRenderer& self) {
                // A renderer without a material reads as white. The getter asks for the shared
                // material, so merely looking at the color does not call OwnMaterial.
                return self.SharedMaterial() ? self.SharedMaterial()->MainColor() : Colors::kWhite;
            },
            [](MeshRenderer& self, Color color) { self.OwnMaterial()->SetMainColor(color); },
            kShorthand | kBound);

    using Mode = SpriteDrawMode;
    types.DescribeEnum<Mode>(
        "SpriteDrawMode", {{"Simple", Mode::Simple}, {"Stretched", Mode::Stretched}, {"Tiled", Mode::Tiled}});
    // Unlike the mesh renderer's color, this one is a field of the component and is stored with
    // it, so setting it leaves the material alone.
    types.Describe<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite, kOpen)
        .Field("color", &SpriteRenderer::color, kOpen)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size, kOpen);

    types.Describe<LineRenderer, Renderer>("LineRenderer")
        .Field("points", &LineRenderer::points, kOpen)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth, kOpen)
        .Field("endWidth", &LineRenderer::endWidth, kOpen)
        .Field("startColor", &LineRenderer::startColor, kOpen)
        .Field("endColor", &LineRenderer::endColor, kOpen);
}

void DescribeLighting(TypeRegistry& types) {
    types.Describe<Light, Component>("Light")
        .Field("color", &Light::color, kOpen)
        .Field("intensity", &Light::intensity, kOpen)
        .Field("shadowDistance", &Light::shadowDistance);

    types.DescribeEnum<AmbientMode>(
        "AmbientMode",
        {{"Skybox", AmbientMode::Skybox}, {"Gradient", AmbientMode::Gradient}, {"Flat", AmbientMode::Flat}});
    types.DescribeEnum<FogMode>("FogMode", {{"Linear", FogMode::Linear},
                                            {"Exponential", FogMode::Exponential},
                                            {"ExponentialSquared", FogMode::ExponentialSquared}});
    types.Describe<Lightmap>("Lightmap")
        .Field("color", &Lightmap::color)
        .Field("direction", &Lightmap::direction);
    // No entry here passes flags, so the whole block follows the default of Field and would change
    // with it.
    types.Describe<RenderSettings>("RenderSettings")
        .Field("skybox", &RenderSettings::skybox)
        .Field("sun", &RenderSettings::sun)
        .Field("ambientMode", &RenderSettings::ambientMode)
        .Field("ambientColor", &RenderSettings::ambientColor)
        .Field("ambientSky", &RenderSettings::ambientSky)
        .Field("ambientEquator", &RenderSettings::ambientEquator)
        .Field("ambientGround", &RenderSettings::ambientGround)
        .Field("ambientIntensity", &RenderSettings::ambientIntensity)
        .Field("fog", &RenderSettings::fog)
        .Field("fogMode", &RenderSettings::fogMode)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogDensity", &RenderSettings::fogDensity)
        .Field("fogStart", &RenderSettings::fogStart)
        .Field("fogEnd", &RenderSettings::fogEnd)
        .Field("haloStrength", &RenderSettings::haloStrength)
        .Field("flareStrength", &RenderSettings::flareStrength)
        .Field("lightmaps", &RenderSettings::lightmaps);
    types.Describe<SceneLighting, Component>("SceneLighting")
        .Field("settings", &SceneLighting::settings)
        .Field("pipeline", &SceneLighting::pipeline);
}

void DescribePipeline(TypeRegistry& types) {
    // The pipeline types are assets, so a scene object copied with Instantiate keeps pointing at
    // the same ones. BlurFeature gets active from RenderFeature and lists only what it adds.
    types.Describe<RenderFeature, Asset>("RenderFeature").Field("active", &RenderFeature::active);
    types.Describe<BlurFeature, RenderFeature>("BlurFeature")
        .Field("blurMask", &BlurFeature::blurMask)
        .Field("blurAmount", &BlurFeature::blurAmount);
    types.Describe<PipelineRenderer, Asset>("PipelineRenderer")
        .Field("features", &PipelineRenderer::features)
        .Field("postProcess", &PipelineRenderer::postProcess);
    types.Describe<RenderPipeline, Asset>("RenderPipeline")
        .Field("renderers", &RenderPipeline::renderers)
        .Field("defaultRenderer", &RenderPipeline::defaultRenderer);
}

}  // namespace

void DescribeViewTypes(TypeRegistry& types) {
    DescribeCamera(types);
    DescribeRenderers(types);
    DescribeLighting(types);
    DescribePipeline(types);
}

}  // namespace tarn
