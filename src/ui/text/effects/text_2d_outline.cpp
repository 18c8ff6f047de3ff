/*
 * Puts an outline, shadow and gradients on a text in two independent ways. Settings become
 * properties of a pooled material, found by a hash of those settings and counted by its users;
 * widths, offsets and gradients also go into the mesh, which is rebuilt when the graphic asks for
 * it. The extra uv sets written there reach the shader through channels that OnFrame turns on.
 */
#include "ui/text/effects/text_2d_outline.h"

#include "engine/base/services.h"
#include "engine/render/material.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/text/effects/outline_geometry.h"

namespace tarn {
namespace {

struct OutlineMaterials {
    std::map<int, Text2DOutline::MaterialInfo> s_MaterialPool;
};

auto& Pool() {
    return Service<OutlineMaterials>().s_MaterialPool;
}

// Well mixed, since settings that shared a key would share a look.
template <class T>
std::uint32_t HashOf(const T& value) {
    // Hashes the raw bytes, so a type with padding would not do here.
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
}

}  // namespace

void Text2DOutline::ClearMaterialPool() {
    Pool().clear();
}

int Text2DOutline::GetCurrentKeyHash() const {
    std::uint32_t key = 17;
    for (const std::uint32_t hash :
         {HashOf(outlineColor), HashOf(outlineWidth), HashOf(shadowOutlineColor), HashOf(shadowOutlineWidth),
          HashOf(shadowOutlineOffset), HashOf(bUseTextGradient), HashOf(bUseShadow),
          HashOf(bUseShadowGradient)}) {
        // Unsigned arithmetic may wrap here, which is well defined.
        key = key * 23 + hash;
    }
    return static_cast<int>(key);
}

void Text2DOutline::UpdateMaterial() {
    const Ref<Graphic> graphic = GetGraphic();
    const int key = GetCurrentKeyHash();
    if (!graphic || key == m_CurrentKeyHash) return;
    // The old share goes first, since this also clears the key that is set again below.
    RemoveMaterial();
    if (!Pool().contains(key)) Pool().emplace(key, MaterialInfo{Material::Create(sOutlineShader)});

    MaterialInfo& shared = Pool()[key];
    ++shared.refCount;
    m_CurrentKeyHash = key;
    Material& material = *shared.material;
    material.SetColor("_OutlineColor", outlineColor);
    material.SetFloat("_OutlineWidth", outlineWidth);
    material.SetVector("_OutlineOffset", Vector4(shadowOutlineOffset, 0, 0));
    material.SetColor("_ShadowOutlineColor", shadowOutlineColor);
    material.SetFloat("_ShadowOutlineWidth", shadowOutlineWidth);
    graphic->SetMaterial(shared.material);
    graphic->MarkGeometryDirty();
}

void Text2DOutline::RemoveMaterial() {
    // Taking the key out while reading it keeps a second call from giving the same share back
    // twice. The last user removes the pool's entry.
    const auto shared = Pool().find(std::exchange(m_CurrentKeyHash, 0));
    if (shared != Pool().end() && --shared->second.refCount <= 0) Pool().erase(shared);
    if (const Ref<Graphic> graphic = GetGraphic()) graphic->SetMaterial(nullptr);
}

void Text2DOutline::OnFrame() {
    const Ref<Canvas> nearest = Canvas::Of(*this);
    const Ref<Canvas> canvas = nearest ? &nearest->Root() : nullptr;
    // Storing the canvas while comparing limits the work to frames in which the root canvas has
    // changed.
    if (std::exchange(lastCanvas, canvas) == canvas || !canvas) return;
    for (const int set : {1, 2, 3}) canvas->EnableUvChannel(set);
}

void Text2DOutline::ModifyMesh(MeshBuilder& mesh) {
    std::vector<UiVertex> text = mesh.ToStream(), shadow;
    if (bUseShadow) {
        // The shadow is copied before the text is enlarged, because it has a width of its own.
        shadow = text;
        EnlargeGlyphs(shadow, shadowOutlineWidth);
        // A gradient without keys still gives the shadow a colour, its own one.
        const Color color =
            shadowGradient.keys.empty() ? shadowGradient.Evaluate(0) : shadowGradient.keys.front().color;
        MakeShadow(shadow, shadowOutlineOffset, color, bShadowAlphaStand);
        // This comes after MakeShadow, whose alpha it keeps as a factor.
        if (bUseShadowGradient) ApplyGradient(shadow, shadowGradient);
    }
    EnlargeGlyphs(text, outlineWidth);
    if (bUseTextGradient) ApplyGradient(text, textGradient);

    mesh.Clear();
    // The shadow is added first, so that the text is drawn over it.
    mesh.AddStream(shadow);
    mesh.AddStream(text);
}

}  // namespace tarn
