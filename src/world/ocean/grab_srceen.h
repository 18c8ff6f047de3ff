#pragma once

#include "engine/render/pipeline/render_pipeline.h"

namespace tarn {

// Publishes a camera's opaque picture as "_RefractionTex", so that water can show what lies under it.
class GrabSrceen final : public RenderFeature {
public:
    class CustomRenderPass final : public RenderPass {
    public:
        static constexpr const char* StrScreenGrabPassTag = "GrabScreenPass";

        void Setup(std::shared_ptr<RenderTexture> colorSource) { m_ColorSource = std::move(colorSource); }
        void Configure(CommandBuffer& commands, const RenderTextureSpec& cameraTexture) override;
        void Execute(RenderContext& context, const RenderingData& data) override;

    private:
        std::shared_ptr<RenderTexture> m_ColorSource, m_screen_color;
    };

    void Create() override { pass_.event = PassEvent::kAfterOpaques; }
    void AddRenderPasses(PipelineRenderer& renderer, const RenderingData& data) override;

private:
    CustomRenderPass pass_;
};

}  // namespace tarn
