/*
 * Keeps a texture's shape and sampling settings and brings them to OpenGL ES when it is bound.
 * SetShape drops the device's copy; the next Bind then has the subclass's Upload supply the
 * contents, usually by way of Store, and sends the sampling settings. The setters only record
 * values, so a change shows from the next Bind on.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "engine/base/error.h"
#include "engine/base/services.h"
#include "engine/render/gpu/device.h"
#include "engine/render/pixel_texture.h"
#include "engine/render/sprite.h"

namespace tarn {
namespace {

// How a TextureFormat is stored on the device and how its pixels lie in memory. A new format needs
// a row in kLayouts at the same position as in the enum.
struct Layout {
    int bytes;
    GLint storage;
    GLenum channels, type;
};

// In the order of TextureFormat.
constexpr Layout kLayouts[] = {
    {4, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
    {1, GL_R8, GL_RED, GL_UNSIGNED_BYTE},
    {4, GL_R32F, GL_RED, GL_FLOAT},
    {16, GL_RGBA32F, GL_RGBA, GL_FLOAT},
};

const Layout& LayoutOf(TextureFormat format) {
    return At(kLayouts, static_cast<int>(format), "texture format");
}

struct WhiteTexture {
    WhiteTexture() {
        auto white = std::make_shared<PixelTexture>(1, 1);
        white->Fill(Colors::kWhite);
        white->SetName("White");
        texture = std::move(white);
    }

    std::shared_ptr<Texture> texture;
};

}  // namespace

int BytesPerPixel(TextureFormat format) {
    return LayoutOf(format).bytes;
}

const std::shared_ptr<Texture>& Texture::White() {
    return Service<WhiteTexture>().texture;
}

Texture::Texture(int width, int height, TextureFormat format) {
    SetShape(width, height, format);
}

void Texture::SetShape(int width, int height, TextureFormat format) {
    // Checked before anything is assigned, so a refused shape leaves the old one intact. The limit
    // itself is allowed: 4096 by 4096 in RgbaFloat takes 16 bytes a pixel, exactly kMaxBytes.
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize ||
        long{width} * height * BytesPerPixel(format) > kMaxBytes) {
        throw Error("A texture cannot be {} by {} pixels", width, height);
    }
    width_ = width;
    height_ = height;
    format_ = format;
    // Bind sees a handle that does not exist as new, so the storage is defined afresh in the new
    // shape.
    texture_.Reset();
}

std::shared_ptr<Asset> Texture::FindSubAsset(std::string_view name) {
    // A new sprite at each call; its rectangle is left empty and so covers the whole texture.
    return name == "sprite" ? std::make_shared<Sprite>(Shared<Texture>()) : nullptr;
}

void Texture::Store(const void* pixels) const {
    const Layout& layout = LayoutOf(format_);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.storage, width_, height_, 0, layout.channels, layout.type, pixels);
    // The one channel is stored as red. The swizzle makes shaders read red, green and blue as 1
    // and alpha as the stored value.
    if (format_ != TextureFormat::Alpha8) return;
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void Texture::Bind() {
    const bool isNew = !texture_.Exists();
    glBindTexture(GL_TEXTURE_2D, texture_.Id());
    Upload(isNew);

    // Packs both settings into one number: Nearest with Clamp is 0, Bilinear with Repeat is 3. The
    // initial -1 matches none of them.
    const int sampling = static_cast<int>(filter_) * 2 + static_cast<int>(wrap_);
    // A new texture object starts with OpenGL's default parameters, so they are sent even if the
    // number is unchanged.
    if (!isNew && sampling == sentSampling_) return;
    sentSampling_ = sampling;

    const bool isFloat = LayoutOf(format_).type == GL_FLOAT;
    // OpenGL ES 3.0 does not promise linear filtering of 32-bit float textures, and one set so
    // without support is incomplete. Such a texture falls back to nearest.
    const bool smooth = filter_ == TextureFilter::Bilinear && (!isFloat || OpenDevice().FiltersFloats());
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = wrap_ == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Mipmaps matter only when shrinking, and OpenGL accepts no mipmap mode for the magnifying
    // filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smooth && HasMipmaps() ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace tarn
