/*
 * Merges a template's baked lightmaps into the scene's table and points the template's renderers
 * at their new places. ApplyLightmaps works out one table position for each of the template's
 * lightmaps, and ApplyRendererInfo translates the renderers' indices through that list. This runs
 * on waking, or outside play when fields are loaded, if auto_ is set.
 */
#include "world/lighting/prefab_lightmap_data.h"

#include "engine/base/application.h"
#include "engine/render/render_settings.h"

namespace tarn {

void PrefabLightmapData::OnWake() {
    if (auto_) SetLightmaps();
}

void PrefabLightmapData::OnFieldsLoaded() {
    if (App().isPlaying) return;
    // Switching auto_ off outside play empties the scene's whole table, including entries that
    // other templates added.
    auto_ ? SetLightmaps() : GetRenderSettings().lightmaps.clear();
}

void PrefabLightmapData::ApplyLightmaps(std::span<const RendererInfo> infos, const Textures& lightmaps,
                                        const Textures& directions) {
    if (infos.empty()) return;
    const std::vector<Lightmap>& scene = GetRenderSettings().lightmaps;
    // A copy grows while the search runs over the scene's own table, so the iterators into that
    // table stay valid.
    std::vector<Lightmap> table = scene;
    std::vector<int> offsets;
    for (const auto& color : lightmaps) {
        const auto known = std::ranges::find(scene.rbegin(), scene.rend(), color, &Lightmap::color);
        // offsets has one entry per lightmap handled so far, so its size is the index of the
        // current one and picks the matching direction.
        if (known == scene.rend())
            table.push_back({color, At(directions, std::ssize(offsets), "m_Lightmaps2")});
        // Both cases give a forward index. In a table of 4, a match at index 2 is 3 steps from
        // rend, less 1 is 2; a new entry makes the size 5, less 1 is 4.
        offsets.push_back(static_cast<int>(known == scene.rend() ? std::ssize(table) : scene.rend() - known) -
                          1);
    }
    ApplyRendererInfo(infos, offsets);
    GetRenderSettings().lightmaps = std::move(table);
}

void PrefabLightmapData::ApplyRendererInfo(std::span<const RendererInfo> infos,
                                           std::span<const int> offsets) {
    for (const RendererInfo& info : infos) {
        if (!info.renderer) continue;
        // With offsets {2, 4}, a renderer whose own index is 1 gets 4. The info keeps its index
        // into the template, so it can be applied again.
        info.renderer->lightmapIndex = At(offsets, info.lightmapIndex, "lightmapIndex");
        info.renderer->lightmapTiling = info.lightmapOffsetScale;
    }
}

}  // namespace tarn
