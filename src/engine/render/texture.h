#pragma once

#include "engine/assets/asset.h"
#include "engine/base/math.h"
#include "engine/render/gpu_handle.h"

namespace tarn {

// Shaders read Alpha8 as (1, 1, 1, a), so a glyph sheet draws like any other picture.
enum class TextureFormat { Rgba8, Alpha8, RFloat, RgbaFloat };
enum class TextureFilter { Nearest, Bilinear };
enum class TextureWrap { Clamp, Repeat };

int BytesPerPixel(TextureFormat format);

// What a shader can sample: a PixelTexture or a RenderTexture. Row 0 is the bottom one. Main thread only.
class Texture : public Asset {
public:
    static constexpr int kMaxSize = 16384;
    // Of the pixels together, in the texture's own format.
    static constexpr long kMaxBytes = 256L << 20;

    // One white pixel.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector2 Size() const { return {width_, height_}; }
    TextureFormat Format() const { return format_; }

    TextureFilter Filter() const { return filter_; }
    void SetFilter(TextureFilter filter) { filter_ = filter; }
    TextureWrap Wrap() const { return wrap_; }
    void SetWrap(TextureWrap wrap) { wrap_ = wrap; }

    // "key#sprite" is a sprite of the whole picture.
    std::shared_ptr<Asset> FindSubAsset(std::string_view name) override;

    // For the renderer: brings the device's copy up to date and binds it to the active texture unit.
    void Bind();

protected:
    // A side below 1 or above kMaxSize, or pixels above kMaxBytes, is an error.
    Texture(int width, int height, TextureFormat format);
    void SetShape(int width, int height, TextureFormat format);
    // Defines the bound texture's storage, with these pixels unless null.
    void Store(const void* pixels) const;

    // Called with the texture bound. `isNew` says that the device holds nothing of it yet.
    virtual void Upload(bool isNew) = 0;
    virtual bool HasMipmaps() const { return false; }

    GpuHandle texture_{GpuHandle::Kind::Texture};

private:
    int width_ = 1, height_ = 1;
    TextureFormat format_;
    TextureFilter filter_ = TextureFilter::Bilinear;
    TextureWrap wrap_ = TextureWrap::Clamp;
    int sentSampling_ = -1;
};

}  // namespace tarn
