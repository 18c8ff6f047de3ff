/*
 * Copies the camera's colour target to a temporary texture and publishes it to shaders as
 * _RefractionTex. For each enqueued pass, Setup supplies the source and Configure the destination
 * before Execute records the copy.
 */
#include "world/ocean/grab_srceen.h"

namespace tarn {

void GrabSrceen::AddRenderPasses(PipelineRenderer& renderer, const RenderingData&) {
    pass_.Setup(renderer.CameraColorTarget());
    renderer.EnqueuePass(pass_);
}

void GrabSrceen::CustomRenderPass::Configure(CommandBuffer& commands,
                                             const RenderTextureSpec& cameraTexture) {
    m_screen_color = commands.Temporary("ScreenColor", cameraTexture, TextureFilter::Bilinear);
}

void GrabSrceen::CustomRenderPass::Execute(RenderContext& context, const RenderingData&) {
    const auto commands = CommandBuffer::FromPool(StrScreenGrabPassTag);
    commands->BeginSample(StrScreenGrabPassTag);
    // Both handles are moved away here and in the next call, so each execution needs a fresh Setup
    // and Configure.
    commands->Copy(std::move(m_ColorSource), m_screen_color);
    commands->SetGlobalTexture("_RefractionTex", std::move(m_screen_color));
    commands->EndSample();
    context.Execute(*commands);
}

}  // namespace tarn
