#pragma once

#include "engine/ui/graphics/gradient.h"
#include "engine/ui/graphics/mesh_effect.h"

namespace tarn {

class TypeRegistry;

// An outline for a text, with an optional drop shadow and gradients. Effects with equal settings share one
// material, and so one draw call.
class Text2DOutline final : public MeshEffect {
public:
    static constexpr const char* sOutlineShader = "TextEffect/Text2DOutline";

    struct MaterialInfo {
        std::shared_ptr<Material> material;
        int refCount = 0;
    };

    // Forgets every shared material.
    static void ClearMaterialPool();

    // The gradients and the shadow's alpha rule are no part of the key: a write of one alone keeps the
    // material and leaves the mesh as it is until the text is drawn anew for another reason.
    bool BUseTextGradient() const { return bUseTextGradient; }
    void SetBUseTextGradient(bool value) { Change(bUseTextGradient, value); }
    const Gradient& TextGradient() const { return textGradient; }
    void SetTextGradient(const Gradient& value) { Change(textGradient, value); }
    Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color value) { Change(outlineColor, value); }
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float value) { Change(outlineWidth, value); }
    bool BUseShadow() const { return bUseShadow; }
    void SetBUseShadow(bool value) { Change(bUseShadow, value); }
    bool BShadowAlphaStand() const { return bShadowAlphaStand; }
    void SetBShadowAlphaStand(bool value) { Change(bShadowAlphaStand, value); }
    bool BUseShadowGradient() const { return bUseShadowGradient; }
    void SetBUseShadowGradient(bool value) { Change(bUseShadowGradient, value); }
    const Gradient& ShadowGradient() const { return shadowGradient; }
    void SetShadowGradient(const Gradient& value) { Change(shadowGradient, value); }
    Color ShadowOutlineColor() const { return shadowOutlineColor; }
    void SetShadowOutlineColor(Color value) { Change(shadowOutlineColor, value); }
    Vector2 ShadowOutlineOffset() const { return shadowOutlineOffset; }
    void SetShadowOutlineOffset(Vector2 value) { Change(shadowOutlineOffset, value); }
    float ShadowOutlineWidth() const { return shadowOutlineWidth; }
    void SetShadowOutlineWidth(float value) { Change(shadowOutlineWidth, value); }

    int GetCurrentKeyHash() const;
    void RemoveMaterial();
    void ModifyMesh(MeshBuilder& mesh) override;

private:
    friend void DescribeRichTextTypes(TypeRegistry& types);

    void OnWake() override { UpdateMaterial(); }
    void OnFrame() override;
    void OnDestroy() override { RemoveMaterial(); }

    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        UpdateMaterial();
    }
    void UpdateMaterial();

    bool bUseTextGradient = false;
    Gradient textGradient;
    Color outlineColor = Colors::kWhite;
    float outlineWidth = 0;
    bool bUseShadow = false;
    bool bShadowAlphaStand = false;  // the shadow keeps its own alpha instead of fading with the text
    bool bUseShadowGradient = false;
    Gradient shadowGradient;  // its first key is the shadow's colour; without keys the shadow is white
    Color shadowOutlineColor = Colors::kWhite;
    Vector2 shadowOutlineOffset;
    float shadowOutlineWidth = 0;

    int m_CurrentKeyHash = 0;  // 0 for no material
    Ref<Canvas> lastCanvas;
};

}  // namespace tarn
