/*
 * Manages textures that the device draws into, along with a pool for short-lived ones. Device
 * objects are made on first use: BindAsTarget creates the framebuffer, and Upload fills the colour
 * texture with zeros or with pixels waiting from Write. Release drops them all, after which the
 * same path builds them again.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include "engine/base/error.h"
#include "engine/base/services.h"
#include "engine/base/time.h"
#include "engine/render/gpu/draw_call.h"
#include "engine/render/graphics.h"
#include "engine/render/pixel_texture.h"

namespace tarn {
namespace {

// A texture is free while the pool is its only holder.
struct TexturePool {
    static constexpr int kFramesKept = 30;

    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        // The frame in which it was last handed out, not the one in which it came back.
        std::int64_t lastUsed;
    };

    std::vector<Entry> entries;
};

size_t ByteCount(const Texture& texture) {
    return static_cast<size_t>(texture.Width()) * texture.Height() * BytesPerPixel(texture.Format());
}

}  // namespace

RenderTexture::RenderTexture(const RenderTextureSpec& spec) : Texture(1, 1, spec.format) {
    SetSpec(spec);
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(const RenderTextureSpec& spec) {
    auto& entries = Service<TexturePool>().entries;
    const std::int64_t now = Time::FrameCount();
    // Clearing out happens only here, on request. A free texture handed out in frame 100 is
    // dropped by the first call in frame 131 or later.
    std::erase_if(entries, [now](const auto& entry) {
        return entry.texture.use_count() == 1 && now - entry.lastUsed > TexturePool::kFramesKept;
    });
    for (auto& [texture, lastUsed] : entries) {
        if (texture.use_count() > 1 || texture->Spec() != spec) continue;
        lastUsed = now;
        // The previous holder may have changed these, so a reused texture is reset.
        texture->SetFilter(TextureFilter::Bilinear);
        texture->SetWrap(TextureWrap::Clamp);
        return texture;
    }
    entries.push_back({std::make_shared<RenderTexture>(spec), now});
    return entries.back().texture;
}

void RenderTexture::SetSpec(const RenderTextureSpec& spec) {
    // Checked before anything changes, so a refused spec leaves the texture as it was.
    if (spec.format == TextureFormat::Alpha8) throw Error("An Alpha8 texture cannot be drawn into");
    SetShape(spec.width, spec.height, spec.format);
    depthBits_ = spec.depthBits;
    // The framebuffer and depth buffer still have the old size and must be made again.
    Release();
}

void RenderTexture::Release() {
    // Assigning an empty array gives the memory back, which clear() would not.
    written_ = Bytes();
    framebuffer_.Reset();
    depth_.Reset();
    texture_.Reset();
}

void RenderTexture::Write(ByteView pixels) {
    // The size must match exactly: 4 by 2 in Rgba8 takes 32 bytes.
    if (pixels.size() != ByteCount(*this)) {
        throw Error("{} bytes do not fill a texture of {} by {}", pixels.size(), Width(), Height());
    }
    written_.assign(pixels.begin(), pixels.end());
}

// Does nothing for an existing texture without waiting pixels, since what was drawn into it lives
// only on the device.
void RenderTexture::Upload(bool isNew) {
    if (isNew && written_.empty()) {
        Store(Bytes(ByteCount(*this)).data());
    } else if (!written_.empty()) {
        Store(written_.data());
        // Keeps the capacity, so a stream of video frames does not allocate each time.
        written_.clear();
    }
}

void RenderTexture::Clear(Color color) {
    ClearTarget(*this, color, true);
}

unsigned RenderTexture::BindAsTarget() {
    // Has to be asked before Id() is used below, as that brings the framebuffer into being.
    const bool isNew = !framebuffer_.Exists();
    // Makes sure that the colour texture exists before it is attached, and that waiting pixels
    // arrive before anything is drawn over them.
    if (isNew || !written_.empty()) Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glViewport(0, 0, Width(), Height());
    if (!isNew) return framebuffer_.Id();

    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.Id(), 0);
    if (depthBits_ > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Id());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Without this the next call would find a framebuffer and take it for a complete one.
        framebuffer_.Reset();
        throw Error("The graphics device cannot draw into a texture of this format, {} by {}", Width(),
                    Height());
    }
    // Gives only the depth buffer a first value. The colour was filled by Upload, and clearing it
    // would lose pixels from Write.
    ClearTarget(*this, std::nullopt, true);
    return framebuffer_.Id();
}

std::shared_ptr<PixelTexture> RenderTexture::ReadPixels() {
    // Comes before BindAsTarget, because drawing can bind another framebuffer.
    Graphics::DrawCameraTextures();
    const bool isFloat = Format() != TextureFormat::Rgba8;
    // Float textures are read as four floats per pixel, a combination that OpenGL ES accepts for
    // float targets. An RFloat texture thus gives green and blue 0 and alpha 1.
    auto copy =
        std::make_shared<PixelTexture>(Width(), Height(), isFloat ? TextureFormat::RgbaFloat : Format());
    BindAsTarget();
    // Rows arrive bottom first, as PixelTexture keeps them, and pixels of 4 or 16 bytes need no
    // row padding at the default alignment.
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE,
                 copy->EditData().data());
    return copy;
}

}  // namespace tarn
