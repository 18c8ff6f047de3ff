#pragma once

#include "engine/render/pipeline/render_pipeline.h"

namespace tarn {

// Blurs a camera's picture once its transparent things are drawn, and publishes it as "_BlurTex".
class BlurFeature final : public RenderFeature, private RenderPass {
public:
    void Create() override { event = PassEvent::kAfterTransparents; }
    void AddRenderPasses(PipelineRenderer& renderer, const RenderingData& data) override;

    // 0 blurs the whole picture. Any other value blurs half of it, the top and bottom quarters, and keeps the
    // band between them sharp.
    int blurMask = 0;
    // About a hundredth of the picture's height per unit. At 0 the pass is skipped.
    float blurAmount = 0;

private:
    void Execute(RenderContext& context, const RenderingData& data) override;

    std::shared_ptr<RenderTexture> source_;
};

}  // namespace tarn
