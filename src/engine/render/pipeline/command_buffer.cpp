/*
 * Records drawing work as closures and runs it later in the order of recording. Buffers come from
 * a shared pool through FromPool and return to it when their holder lets go.
 * RenderContext::Execute runs a buffer and takes over its temporary textures, which then live as
 * long as the context.
 */
#include "engine/render/pipeline/command_buffer.h"

#include "engine/base/error.h"
#include "engine/base/services.h"
#include "engine/render/gpu/device.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

namespace tarn {
namespace {

// Idle buffers only; one in use belongs to its holder.
struct BufferPool {
    std::vector<std::unique_ptr<CommandBuffer>> free;
};

}  // namespace

CommandBuffer::Pooled CommandBuffer::FromPool(std::string name) {
    auto& free = Service<BufferPool>().free;
    // The pool grows on demand, so nested use simply gets another buffer.
    if (free.empty()) free.push_back(std::make_unique<CommandBuffer>());
    Pooled buffer(free.back().release());
    free.pop_back();
    buffer->name_ = std::move(name);
    return buffer;
}

void CommandBuffer::Recycle::operator()(CommandBuffer* buffer) const {
    // Dropping the closures here releases the textures and materials they captured, even if the
    // buffer was never executed.
    buffer->commands_.clear();
    buffer->temporaries_.clear();
    Service<BufferPool>().free.emplace_back(buffer);
}

void CommandBuffer::Copy(std::shared_ptr<Texture> source, std::shared_ptr<RenderTexture> target) {
    // Checked while recording, so that an error arises at the caller who passed the null and not
    // later in Execute.
    Required(source, "The source of a copy");
    Required(target, "The target of a copy");
    commands_.push_back([source, target] { Graphics::Copy(*source, *target); });
}

void CommandBuffer::FullScreenPass(std::shared_ptr<RenderTexture> target, const Material& material,
                                   std::shared_ptr<Texture> source) {
    Required(target, "The target of a pass");
    // Captures the material by value, which is the copy that makes later changes harmless. A null
    // source is allowed and handed on as a null pointer.
    commands_.push_back(
        [target, material, source] { Graphics::FullScreenPass(*target, material, source.get()); });
}

void CommandBuffer::SetGlobalTexture(std::string name, std::shared_ptr<Texture> texture) {
    commands_.push_back([name, texture] { GlobalProperties().SetTexture(name, texture); });
}

void CommandBuffer::BeginSample(std::string name) {
    commands_.push_back([name] { OpenDevice().PushGroup(name); });
}

void CommandBuffer::EndSample() {
    commands_.push_back([] { OpenDevice().PopGroup(); });
}

std::shared_ptr<RenderTexture> CommandBuffer::Temporary(std::string name, const RenderTextureSpec& spec,
                                                        TextureFilter filter) {
    const auto& texture = temporaries_.emplace_back(RenderTexture::Temporary(spec));
    texture->SetName(std::move(name));
    texture->SetFilter(filter);
    return texture;
}

void RenderContext::Execute(CommandBuffer& commands) {
    // The context takes the textures before anything runs, so they remain held even if a command
    // throws. Clearing the buffer's list leaves it ready for more recording.
    temporaries_.insert(temporaries_.end(), commands.temporaries_.begin(), commands.temporaries_.end());
    commands.temporaries_.clear();
    for (const auto& command : commands.commands_) command();
    commands.commands_.clear();
}

}  // namespace tarn
