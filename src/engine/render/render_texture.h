#pragma once

#include "engine/base/color.h"
#include "engine/render/texture.h"

namespace tarn {

class PixelTexture;

struct RenderTextureSpec {
    int width = 1, height = 1;
    TextureFormat format = TextureFormat::Rgba8;  // not Alpha8
    int depthBits = 0;                            // any positive number gives a 24-bit depth buffer

    bool operator==(const RenderTextureSpec&) const = default;
};

// A texture that is drawn into. It starts with every channel 0.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(const RenderTextureSpec& spec = {});

    // One from a pool, with whatever it last held. It goes back when the last holder lets go.
    static std::shared_ptr<RenderTexture> Temporary(const RenderTextureSpec& spec);

    RenderTextureSpec Spec() const { return {Width(), Height(), Format(), depthBits_}; }
    // The content is lost.
    void SetSpec(const RenderTextureSpec& spec);
    // Frees its memory and loses its content. It can be drawn into again.
    void Release();

    // Replaces the content by pixels of its size and format, bottom row first, such as a video frame. They
    // wait in memory until it is next drawn with, so this needs no device.
    void Write(ByteView pixels);
    void Clear(Color color);
    // Waits for the device. The result is Rgba8 for an Rgba8 texture and RgbaFloat for the others.
    std::shared_ptr<PixelTexture> ReadPixels();

    // For the renderer: makes it the target of draws, and gives its framebuffer.
    unsigned BindAsTarget();

private:
    void Upload(bool isNew) override;

    int depthBits_ = 0;
    Bytes written_;
    GpuHandle framebuffer_{GpuHandle::Kind::Framebuffer}, depth_{GpuHandle::Kind::Renderbuffer};
};

}  // namespace tarn
