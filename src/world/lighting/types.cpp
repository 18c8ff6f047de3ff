/*
 * Registers the lighting preset, the functions that apply it and the prefab lightmap component for
 * use by name from files and the script. The preset's fields go through a small helper that enters
 * each one twice, since files and the script spell them differently.
 */
#include "world/lighting/types.h"

#include "engine/base/strings.h"
#include "engine/reflect/describe.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/pipeline/render_pipeline.h"
#include "world/lighting/lighting_tool.h"
#include "world/lighting/prefab_lightmap_data.h"

namespace tarn {

void DescribeLightingTypes(TypeRegistry& types) {
    using namespace AssetsScripts;
    using Source = LightingAssets::EnvironmentSourceType;
    // Names are paired with enumerators one by one, so reordering the enum does not change what a
    // name means.
    types.DescribeEnum<Source>(
        "AssetsScripts.LightingAssets.EnvironmentSourceType",
        {{"Skybox", Source::Skybox}, {"Gradient", Source::Gradient}, {"Color", Source::Color}});

    // The description is kept in a variable because the helper below adds to it by reference, call
    // after call.
    auto preset = types.Describe<LightingAssets, DataAsset>("AssetsScripts.LightingAssets");
    // A file has the field under its own name, the script in Pascal case.
    const auto add = [&preset](const std::string& name, auto field) {
        // Both names lead to the same member: fogStart is entered as "fogStart" and, bound for the
        // script only, as "FogStart". Only the first letter is raised, so a name must not be
        // empty.
        preset.Field(name, field).Field(ToUpper(name.substr(0, 1)) + name.substr(1), field, kBound);
    };
    // Every field of the preset passes through the helper; one added to the class needs a call
    // here to be reachable under either name.
    add("skyboxMaterial", &LightingAssets::skyboxMaterial);
    add("sunSource", &LightingAssets::sunSource);
    add("environmentSource", &LightingAssets::environmentSource);
    add("skyColor", &LightingAssets::skyColor);
    add("equatorColor", &LightingAssets::equatorColor);
    add("groundColor", &LightingAssets::groundColor);
    add("intensityMultiplier", &LightingAssets::intensityMultiplier);
    add("ambientColor", &LightingAssets::ambientColor);
    add("fog", &LightingAssets::fog);
    add("fogColor", &LightingAssets::fogColor);
    add("fogMode", &LightingAssets::fogMode);
    add("density", &LightingAssets::density);
    add("fogStart", &LightingAssets::fogStart);
    add("fogEnd", &LightingAssets::fogEnd);
    add("haloStrength", &LightingAssets::haloStrength);
    add("flareFadeSpeed", &LightingAssets::flareFadeSpeed);
    add("flareStrength", &LightingAssets::flareStrength);

    // Free functions in a namespace, so they are described as static methods and need no object.
    // Both accept an empty argument and then leave the settings or the pipeline as they are.
    types.DescribeStatic("AssetsScripts.LightingTool")
        .StaticMethod("SetLightingData", &LightingTool::SetLightingData, kBound)
        .StaticMethod("SetRenderPipeline", &LightingTool::SetRenderPipeline, kBound);

    using RendererInfo = PrefabLightmapData::RendererInfo;
    // The element type of m_RendererInfo below. Its lightmapIndex counts within the template's own
    // lightmaps, not in the scene's table.
    types.Describe<RendererInfo>("PrefabLightmapData.RendererInfo")
        .Field("renderer", &RendererInfo::renderer)
        .Field("lightmapIndex", &RendererInfo::lightmapIndex)
        .Field("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale);
    // m_Lightmaps and m_Lightmaps2 are matched by position, so they must be kept in the same
    // order. The field is named "auto" outside; the member has an underscore because auto is a C++
    // keyword. The baking tool's static members are not described.
    types.Describe<PrefabLightmapData, Component>("PrefabLightmapData")
        .Field("m_RendererInfo", &PrefabLightmapData::m_RendererInfo)
        .Field("m_Lightmaps", &PrefabLightmapData::m_Lightmaps)
        .Field("m_Lightmaps2", &PrefabLightmapData::m_Lightmaps2)
        .Field("auto", &PrefabLightmapData::auto_)
        .Method("SetLightmaps", &PrefabLightmapData::SetLightmaps, kBound);
}

}  // namespace tarn
