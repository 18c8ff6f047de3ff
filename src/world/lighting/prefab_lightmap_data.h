#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace tarn {

// Carries the lightmaps that a template was baked with, and merges them into the scene's table.
class PrefabLightmapData final : public Component {
public:
    using Textures = std::vector<std::shared_ptr<Texture>>;

    struct RendererInfo {
        Ref<Renderer> renderer;
        int lightmapIndex = 0;  // into the template's own lightmaps
        Vector4 lightmapOffsetScale{1, 1, 0, 0};
    };

    // What a baking tool works with; play uses none of it.
    struct Texture2D_Remap {
        int originalLightmapIndex = 0;
        std::shared_ptr<Texture> originalLightmap, lightmap0, lightmap1;
    };
    static constexpr std::string_view LIGHTMAP_RESOURCE_PATH = "Assets/Resources/Lightmaps/";
    static inline Action action_bake;
    static inline std::vector<Texture2D_Remap> sceneLightmaps;

    void SetLightmaps() { ApplyLightmaps(m_RendererInfo, m_Lightmaps, m_Lightmaps2); }
    // A lightmap that the scene's table holds already is not added again.
    static void ApplyLightmaps(std::span<const RendererInfo> infos, const Textures& lightmaps,
                               const Textures& directions);
    // `offsets` gives the place in the scene's table of each of the template's lightmaps.
    static void ApplyRendererInfo(std::span<const RendererInfo> infos, std::span<const int> offsets);

    // Outside play, shows the effect of changed settings.
    void OnFieldsLoaded() override;

    std::vector<RendererInfo> m_RendererInfo;
    Textures m_Lightmaps, m_Lightmaps2;  // colour, and the matching direction
    bool auto_ = true;

private:
    void OnWake() override;
};

}  // namespace tarn
