/*
 * Blurs the camera's picture by shrinking it, blurring the small copy along each axis and blending
 * that back. AddRenderPasses must run first in each frame, as it stores the picture that Execute
 * then takes.
 */
#include "engine/render/pipeline/blur_feature.h"

#include "engine/render/material.h"

namespace tarn {

void BlurFeature::AddRenderPasses(PipelineRenderer& renderer, const RenderingData&) {
    // Written this way round so that NaN is skipped too.
    if (!(blurAmount > 0)) return;
    source_ = renderer.CameraColorTarget();
    renderer.EnqueuePass(*this);
}

void BlurFeature::Execute(RenderContext& context, const RenderingData& data) {
    // Moving it out means the feature does not keep the camera's texture alive between frames.
    const std::shared_ptr<RenderTexture> picture = std::move(source_);
    // In texture coordinates, with x corrected for aspect: an amount of 2 at 1920x1080 gives
    // 0.01125 by 0.02, equal distances in pixels.
    const Vector2 radius = blurAmount / 100 * Vector2(picture->Size().y / picture->Size().x, 1);

    // Halving the picture until the taps are about a texel apart keeps a wide blur smooth and cheap.
    constexpr float kTapsPerSide = 6;
    const auto commands = CommandBuffer::FromPool("Blur");
    std::shared_ptr<RenderTexture> small = picture;
    RenderTextureSpec spec{data.target.width, data.target.height};
    // That radius covers 21.6 rows at height 1080, 10.8 at 540 and 5.4 at 270, so it halves twice.
    while (radius.y * spec.height > kTapsPerSide && std::min(spec.width, spec.height) >= 2) {
        spec = {spec.width / 2, spec.height / 2};
        const auto half = commands->Temporary("BlurInput", spec, TextureFilter::Bilinear);
        commands->Copy(std::exchange(small, half), half);
    }

    // A copy, because the default material is shared and must not change.
    Material blur = *Material::Default("Engine/Blur");
    for (const Vector2& axis : {Vector2(1, 0), Vector2(0, 1)}) {
        blur.SetVector("_Step", {axis * radius / kTapsPerSide, 0, 0});
        const auto blurred = commands->Temporary("Blurred", spec, TextureFilter::Bilinear);
        commands->FullScreenPass(blurred, blur, std::exchange(small, blurred));
    }

    Material blend = *Material::Default("Engine/BlurBlend");
    blend.SetInt("_KeepMiddle", blurMask != 0);
    commands->FullScreenPass(picture, blend, small);
    commands->SetGlobalTexture("_BlurTex", small);
    context.Execute(*commands);
}

}  // namespace tarn
