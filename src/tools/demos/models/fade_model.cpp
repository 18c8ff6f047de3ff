/*
 * The constructor collects the model's own materials, and hiding or showing then switches their
 * blend state and tweens or leaves their colour. FadeTest builds its FadeModel at the start and
 * drives it from two keys.
 */
#include "tools/demos/models/fade_model.h"

#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"

namespace tarn {

// Renderers are gathered once, so those added to the model later do not fade with it.
FadeModel::FadeModel(const SceneObject& model, float fadeTime) : fadeTime(fadeTime) {
    for (const Ref<MeshRenderer>& renderer : model.GetComponentsBelow<MeshRenderer>()) {
        materials.push_back(renderer->OwnMaterial());
    }
}

void FadeModel::HideModel() {
    for (const auto& material : materials) {
        // An earlier fade still running would go on writing the colour that is set below.
        Tweens::StopAll(*material);
        const Color solid = material->MainColor().WithAlpha(1);
        material->SetMainColor(solid);
        SetRenderingMode(*material, RenderingMode::Fade);
        Tweens::Property(*material, &Material::MainColor, &Material::SetMainColor, solid.WithAlpha(0),
                         fadeTime);
    }
}

void FadeModel::ShowModel() {
    for (const auto& material : materials) {
        Tweens::StopAll(*material);
        SetRenderingMode(*material, RenderingMode::Opaque);
    }
}

void FadeModel::SetRenderingMode(Material& material, RenderingMode mode) {
    using enum RenderingMode;
    constexpr int kZero = 0, kOne = 1, kSourceAlpha = 5, kOneMinusSourceAlpha = 10;
    const bool blends = mode == Fade || mode == Transparent;

    material.SetInt("_SrcBlend", mode == Fade ? kSourceAlpha : kOne);
    // With Fade, a colour of alpha 0.25 gives a quarter of itself plus three quarters of the
    // background; Opaque and Cutout replace the background whatever the alpha.
    material.SetInt("_DstBlend", blends ? kOneMinusSourceAlpha : kZero);
    material.SetInt("_ZWrite", blends ? 0 : 1);
    material.SetKeyword("_ALPHATEST_ON", mode == Cutout);
    material.SetKeyword("_ALPHABLEND_ON", mode == Fade);
    material.SetKeyword("_ALPHAPREMULTIPLY_ON", mode == Transparent);
    material.SetQueue(blends ? 3000 : mode == Cutout ? 2450 : -1);
}

void FadeTest::OnFrame() {
    if (!fadeModel) return;
    // With both keys in one frame ShowModel runs last and stops the fade just begun.
    if (Input::WasPressed(Key::Space)) fadeModel->HideModel();
    if (Input::WasPressed(Key::A)) fadeModel->ShowModel();
}

}  // namespace tarn
