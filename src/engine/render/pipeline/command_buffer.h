#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_texture.h"

namespace tarn {

class Material;

// Drawing commands, recorded now and run by RenderContext::Execute. It keeps what they use alive.
class CommandBuffer {
public:
    struct Recycle {
        void operator()(CommandBuffer* buffer) const;
    };
    using Pooled = std::unique_ptr<CommandBuffer, Recycle>;

    // An empty buffer that goes back to the pool with its holder.
    static Pooled FromPool(std::string name);

    const std::string& Name() const { return name_; }

    void Copy(std::shared_ptr<Texture> source, std::shared_ptr<RenderTexture> target);
    // With the material as it is now, so it may be changed for the next command.
    void FullScreenPass(std::shared_ptr<RenderTexture> target, const Material& material,
                        std::shared_ptr<Texture> source);
    void SetGlobalTexture(std::string name, std::shared_ptr<Texture> texture);
    // Names the commands between the two for a graphics debugger.
    void BeginSample(std::string name);
    void EndSample();

    // A temporary texture that stays out of the pool until the camera has finished.
    std::shared_ptr<RenderTexture> Temporary(std::string name, const RenderTextureSpec& spec,
                                             TextureFilter filter);

private:
    friend class RenderContext;

    std::string name_;
    std::vector<std::function<void()>> commands_;
    std::vector<std::shared_ptr<RenderTexture>> temporaries_;
};

// What a pass runs its commands on. It lasts for one camera.
class RenderContext {
public:
    // Runs the commands and empties the buffer.
    void Execute(CommandBuffer& commands);

private:
    std::vector<std::shared_ptr<RenderTexture>> temporaries_;
};

}  // namespace tarn
