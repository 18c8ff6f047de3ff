/*
 * Draws one camera from start to finish and picks the pipeline and renderer that do it. DrawCamera
 * lets the features enqueue passes, publishes shader globals, collects the draws and renders the
 * shadow map. It then alternates its own stages with the passes due at each point. PassRunner
 * keeps the place in the sorted passes, so each runs once, and cleans up after all of them at the
 * end.
 */
#include "engine/render/pipeline/render_pipeline.h"

#include <climits>

#include "engine/assets/builtin_resources.h"
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/render/camera.h"
#include "engine/render/draw_sources.h"
#include "engine/render/gpu/draw_call.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/pipeline/shader_globals.h"
#include "engine/render/pipeline/shadow_map.h"
#include "engine/render/render_settings.h"

namespace tarn {
namespace {

struct CurrentPipeline {
    std::shared_ptr<RenderPipeline> pipeline;
};

// Takes one camera's passes through their three steps.
class PassRunner {
public:
    // A stable sort, so passes with the same event run in the order they were enqueued. The data
    // is held by reference and must outlive the runner.
    PassRunner(std::vector<RenderPass*> passes, const RenderingData& data)
        : passes_(std::move(passes)), data_(data) {
        std::ranges::stable_sort(passes_, {}, &RenderPass::event);
    }

    // Continues where the last call stopped. A pass whose event lies between kBeforeOpaques and
    // kAfterOpaques therefore runs after the opaque draws.
    void RunUpTo(int event) {
        for (; next_ < passes_.size() && passes_[next_]->event <= event; ++next_) {
            // Both steps share one guard: if Configure throws, Execute is skipped for that pass.
            Guarded([this] {
                const auto commands = CommandBuffer::FromPool("Configure");
                passes_[next_]->Configure(*commands, data_.target);
                context_.Execute(*commands);
                passes_[next_]->Execute(context_, data_);
            });
        }
    }

    void Finish() {
        // Runs whatever is left, including events later than any stage. Cleanup waits until every
        // pass has executed, since a later one may use what an earlier one set up.
        RunUpTo(INT_MAX);
        for (RenderPass* pass : passes_) {
            Guarded([&] {
                const auto commands = CommandBuffer::FromPool("Cleanup");
                pass->FrameCleanup(*commands);
                context_.Execute(*commands);
            });
        }
    }

private:
    std::vector<RenderPass*> passes_;
    const RenderingData& data_;
    RenderContext context_;
    size_t next_ = 0;
};

void Clear(RenderTexture& target, const Camera& camera) {
    if (camera.clear == CameraClear::Nothing) return;
    // Depth leaves the colour alone. Sky clears to the background as well, which is what shows
    // when no skybox is set.
    ClearTarget(target, camera.clear == CameraClear::Depth ? std::nullopt : std::optional(camera.background),
                true);
}

void PostProcess(RenderTexture& target, const Material& material) {
    // A shader cannot reliably read the texture it is drawing to, so it reads a copy.
    const auto before = RenderTexture::Temporary({target.Width(), target.Height(), target.Format()});
    Graphics::Copy(target, *before);
    Graphics::FullScreenPass(target, material, before.get());
}

}  // namespace

void PipelineRenderer::DrawCamera(const Camera& camera, std::shared_ptr<RenderTexture> target) {
    const RenderingData data{camera, target->Spec()};
    // Set only while features add their passes, which is when they may ask for the camera's
    // target.
    target_ = target;
    for (const auto& feature : features) {
        if (!feature || !feature->active) continue;
        Guarded([&] {
            // Marked as created before the call, so a Create that throws is not tried again for
            // each camera.
            if (!std::exchange(feature->created_, true)) feature->Create();
            feature->AddRenderPasses(*this, data);
        });
    }
    target_ = nullptr;
    // Takes the list and leaves an empty one, so no pass carries over to the next camera.
    PassRunner passes(std::exchange(passes_, {}), data);

    PublishTime();
    PublishCamera(camera);
    PublishLighting();
    DrawList draws = Service<DrawSources>().Collect(camera);
    // The shadow map gets the whole list, before invisible draws are dropped, because something
    // out of view can still cast a shadow into it.
    const View view{*target, camera.ProjectionMatrix() * camera.ViewMatrix(), DrawShadowMap(camera, draws)};
    std::erase_if(draws, [](const Draw& draw) { return !draw.visible; });
    // A binary search, which relies on the list having all opaque queues ahead of the transparent
    // ones.
    const auto firstTransparent = std::ranges::partition_point(
        draws, [](const Draw& draw) { return draw.queue <= RenderQueue::kLastOpaque; });

    Clear(*target, camera);
    passes.RunUpTo(PassEvent::kBeforeOpaques);
    MakeDraws(view, {draws.begin(), firstTransparent});
    passes.RunUpTo(PassEvent::kAfterOpaques);
    const auto& skybox = GetRenderSettings().skybox;
    // Drawn before the transparent things, which have to blend over it.
    if (skybox && camera.clear == CameraClear::Sky) DrawFullScreen(view, *skybox);
    passes.RunUpTo(PassEvent::kAfterSky);
    MakeDraws(view, {firstTransparent, draws.end()});
    passes.RunUpTo(PassEvent::kAfterTransparents);
    // Passes up to kAfterTransparents are included in the processed picture; later ones run in
    // Finish, on top of the result.
    if (camera.postProcessing)
        PostProcess(*target, postProcess ? *postProcess : *Material::Default("Engine/Finish"));
    passes.Finish();
}

const std::shared_ptr<RenderPipeline>& RenderPipeline::Current() {
    std::shared_ptr<RenderPipeline>& pipeline = Service<CurrentPipeline>().pipeline;
    // Tried in turn: the one already set, the built-in resource, a plain new one. The result is
    // kept, so this happens again only after SetCurrent is given null.
    if (!pipeline) pipeline = BuiltinResources::Get<RenderPipeline>("Settings/RenderPipeline");
    if (!pipeline) pipeline = std::make_shared<RenderPipeline>();
    if (pipeline->renderers.empty()) pipeline->renderers.push_back(std::make_shared<PipelineRenderer>());
    return pipeline;
}

void RenderPipeline::SetCurrent(std::shared_ptr<RenderPipeline> pipeline) {
    Service<CurrentPipeline>().pipeline = std::move(pipeline);
}

PipelineRenderer& RenderPipeline::RendererFor(int index) {
    // An index out of range means the default: with 2 renderers, both -1 and 5 do. The default
    // itself is still checked below.
    if (index < 0 || index >= std::ssize(renderers)) index = defaultRenderer;
    return Required(At(renderers, index, "RenderPipeline.renderers"), "A renderer of the pipeline");
}

}  // namespace tarn
