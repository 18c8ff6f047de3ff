#pragma once

#include <span>

#include "engine/base/color.h"
#include "engine/render/texture.h"

namespace tarn {

// A texture whose pixels live in memory: what a ".png" or ".jpg" file becomes. Edits reach the device when it
// is next drawn with. It starts with every channel 0.
class PixelTexture final : public Texture {
public:
    PixelTexture() : PixelTexture(1, 1) {}
    PixelTexture(int width, int height, TextureFormat format = TextureFormat::Rgba8, bool mipmaps = false);

    // From the bytes of a PNG or JPEG file; an error when they are neither.
    static std::shared_ptr<PixelTexture> Decode(ByteView file);
    // The same in place, size included. False, with nothing changed, when the bytes are no picture.
    bool Load(ByteView file);
    // As 8-bit RGBA, whatever the format.
    Bytes EncodePng() const;

    // Coordinates outside the texture are wrapped or clamped as a shader's are.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);

    // Rows from the bottom up, without padding.
    ByteView Data() const { return data_; }
    // The same for writing. Ask for it again for each edit, since asking is what marks the texture changed.
    std::span<std::uint8_t> EditData();
    // Another size, with every channel 0.
    void Resize(int width, int height);

    bool HasMipmaps() const override { return mipmaps_; }
    void SetMipmaps(bool mipmaps);
    // Takes the other's size, format and pixels.
    void CopyFrom(const PixelTexture& other);

private:
    void Upload(bool isNew) override;
    size_t OffsetOf(int x, int y) const;

    Bytes data_;
    bool mipmaps_, changed_ = true;
};

}  // namespace tarn
