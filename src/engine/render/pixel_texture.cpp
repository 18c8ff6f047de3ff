/*
 * Keeps an image in memory and copies it to the device when needed. Decoding, pixel edits and
 * resizing work on one tightly packed byte array, bottom row first, and OffsetOf turns coordinates
 * into positions in it. Writers get at the bytes through EditData, which sets a flag that Upload
 * later consumes, so many edits between two draws cost one upload.
 */
#include "engine/render/pixel_texture.h"

#include <climits>
#include <cstring>

#include <GLES3/gl3.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/error.h"

namespace tarn {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

void WriteRgba8(std::uint8_t* pixel, Color color) {
    const std::uint8_t bytes[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::memcpy(pixel, bytes, sizeof bytes);
}

// The decoder knows further formats, some without a signature, which would take any bytes for a picture.
bool IsPngOrJpeg(ByteView file) {
    return AsText(file).starts_with("\x89PNG") || AsText(file).starts_with("\xff\xd8");
}

}  // namespace

PixelTexture::PixelTexture(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(width, height, format),
      data_(static_cast<size_t>(width) * height * BytesPerPixel(format)),
      mipmaps_(mipmaps) {}

std::shared_ptr<PixelTexture> PixelTexture::Decode(ByteView file) {
    auto texture = std::make_shared<PixelTexture>();
    if (!texture->Load(file)) throw Error("It is not a whole PNG or JPEG picture");
    return texture;
}

// Every check and the decoding itself come before SetShape, which is how a failure leaves the old
// picture intact.
bool PixelTexture::Load(ByteView file) {
    // The decoder takes the length as an int, so a longer file has to be refused before the cast.
    if (!IsPngOrJpeg(file) || file.size() > INT_MAX) return false;
    const int size = static_cast<int>(file.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the header, so that an oversized picture is turned down before memory for its
    // pixels is allocated.
    if (!stbi_info_from_memory(file.data(), size, &width, &height, &channels)) return false;
    if (width > kMaxSize || height > kMaxSize || long{width} * height * 4 > kMaxBytes) return false;
    // The 4 asks for RGBA whatever the file holds, and the unique_ptr frees the decoder's buffer
    // on every way out.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), size, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) return false;

    SetShape(width, height, TextureFormat::Rgba8);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    data_.resize(rowBytes * height);
    for (int y = 0; y < height; ++y) {
        // The decoder gives the top row first, but this class keeps the bottom row first. With a
        // height of 3, row 0 takes decoded row 2.
        std::memcpy(&data_[rowBytes * y], pixels.get() + rowBytes * (height - 1 - y), rowBytes);
    }
    return true;
}

// Goes through Pixel, so each format is first turned into a colour; float channels outside 0 to 1
// are clamped on the way to bytes. Rows are visited from the top down, as PNG stores them.
Bytes PixelTexture::EncodePng() const {
    Bytes topDown(static_cast<size_t>(Width()) * Height() * 4);
    std::uint8_t* pixel = topDown.data();
    for (int y = Height() - 1; y >= 0; --y) {
        for (int x = 0; x < Width(); ++x, pixel += 4) WriteRgba8(pixel, Pixel(x, y));
    }

    Bytes file;
    // The encoder may hand over the file in several pieces, so each is added at the end. The
    // lambda captures nothing, since it must convert to a plain function pointer; the target
    // arrives as an argument.
    const auto append = [](void* target, void* piece, int size) {
        const auto* first = static_cast<std::uint8_t*>(piece);
        static_cast<Bytes*>(target)->insert(static_cast<Bytes*>(target)->end(), first, first + size);
    };
    if (!stbi_write_png_to_func(append, &file, Width(), Height(), 4, topDown.data(), Width() * 4)) {
        throw Error("The texture {} could not be encoded", Name());
    }
    return file;
}

size_t PixelTexture::OffsetOf(int x, int y) const {
    const auto inside = [this](int at, int size) {
        // The remainder of a negative number is negative in C++, hence the second step: at size 4,
        // -1 gives -1 + 4 = 3, and 5 gives 1. Any other wrap mode clamps, so -1 gives 0 and 5
        // gives 3.
        return Wrap() == TextureWrap::Repeat ? (at % size + size) % size : std::clamp(at, 0, size - 1);
    };
    return (static_cast<size_t>(inside(y, Height())) * Width() + inside(x, Width())) *
           BytesPerPixel(Format());
}

Color PixelTexture::Pixel(int x, int y) const {
    const std::uint8_t* pixel = &data_[OffsetOf(x, y)];
    if (Format() == TextureFormat::Rgba8) return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
    if (Format() == TextureFormat::Alpha8) return Color::FromBytes(255, 255, 255, pixel[0]);
    // Channels that the format lacks keep these values, so a one-channel float texture reads as
    // red with alpha 1.
    float channels[] = {0, 0, 0, 1};
    std::memcpy(channels, pixel, BytesPerPixel(Format()));
    return {channels[0], channels[1], channels[2], channels[3]};
}

void PixelTexture::SetPixel(int x, int y, Color color) {
    std::uint8_t* pixel = &EditData()[OffsetOf(x, y)];
    if (Format() == TextureFormat::Rgba8) {
        WriteRgba8(pixel, color);
    } else if (Format() == TextureFormat::Alpha8) {
        *pixel = ToByte(color.a);
    } else {
        // Copies as many leading bytes of the colour as the format has, so this relies on Color
        // being laid out as floats in the order r, g, b, a. Values are not clamped.
        std::memcpy(pixel, &color, BytesPerPixel(Format()));
    }
}

void PixelTexture::Fill(Color color) {
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) SetPixel(x, y, color);
    }
}

std::span<std::uint8_t> PixelTexture::EditData() {
    changed_ = true;
    return data_;
}

void PixelTexture::Resize(int width, int height) {
    SetShape(width, height, Format());
    data_.assign(static_cast<size_t>(width) * height * BytesPerPixel(Format()), 0);
}

void PixelTexture::SetMipmaps(bool mipmaps) {
    mipmaps_ = mipmaps;
    // Dropping the device texture makes the next use build it again with the new choice.
    texture_.Reset();
}

void PixelTexture::CopyFrom(const PixelTexture& other) {
    SetShape(other.Width(), other.Height(), other.Format());
    data_ = other.data_;
}

void PixelTexture::Upload(bool isNew) {
    // The exchange stands first so that the flag is cleared even when the texture is new;
    // otherwise the next draw would upload the same pixels again.
    if (!std::exchange(changed_, false) && !isNew) return;
    Store(data_.data());
    // Works on whatever texture is bound, so it has to follow Store directly.
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace tarn
