#pragma once

#include <memory>
#include <vector>

#include "engine/render/pipeline/command_buffer.h"

namespace tarn {

class Camera;
class PipelineRenderer;

// Points in the drawing of a camera. A pass may take any number; above the last it follows post-processing.
namespace PassEvent {
inline constexpr int kBeforeOpaques = 250, kAfterOpaques = 300, kAfterSky = 400, kAfterTransparents = 500;
}  // namespace PassEvent

struct RenderingData {
    const Camera& camera;
    RenderTextureSpec target;
};

// One extra step in the drawing of a camera. One that throws is logged, and the camera goes on.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    virtual void Configure(CommandBuffer& /*commands*/, const RenderTextureSpec& /*cameraTexture*/) {}
    virtual void Execute(RenderContext& context, const RenderingData& data) = 0;
    virtual void FrameCleanup(CommandBuffer& /*commands*/) {}

    int event = PassEvent::kAfterOpaques;
};

// Adds passes to every camera that its renderer draws. Files set its "name".
class RenderFeature : public Asset {
public:
    // Once, before its first camera.
    virtual void Create() {}
    virtual void AddRenderPasses(PipelineRenderer& renderer, const RenderingData& data) = 0;

    bool active = true;

private:
    friend class PipelineRenderer;
    bool created_ = false;
};

// One way to draw a camera: opaque things, the sky, transparent things and post-processing, with its
// features' passes in between.
class PipelineRenderer final : public Asset {
public:
    void DrawCamera(const Camera& camera, std::shared_ptr<RenderTexture> target);

    // These two are for AddRenderPasses. The pass must outlive the camera's drawing.
    const std::shared_ptr<RenderTexture>& CameraColorTarget() const { return target_; }
    void EnqueuePass(RenderPass& pass) { passes_.push_back(&pass); }

    std::vector<std::shared_ptr<RenderFeature>> features;
    // The full-screen pass of cameras with post-processing; by default edge smoothing and a vignette.
    std::shared_ptr<Material> postProcess;

private:
    std::shared_ptr<RenderTexture> target_;
    std::vector<RenderPass*> passes_;
};

//   {"type": "RenderPipeline", "renderers": [{}, {"features": [{"type": "BlurFeature", "name": "Blur"}]}]}
class RenderPipeline final : public Asset {
public:
    // Never null. At first it is the built-in resource "Settings/RenderPipeline", or one plain renderer
    // where the application has none; setting null brings that back.
    static const std::shared_ptr<RenderPipeline>& Current();
    static void SetCurrent(std::shared_ptr<RenderPipeline> pipeline);

    // An index out of range gives the default renderer.
    PipelineRenderer& RendererFor(int index);

    std::vector<std::shared_ptr<PipelineRenderer>> renderers;
    int defaultRenderer = 0;
};

}  // namespace tarn
