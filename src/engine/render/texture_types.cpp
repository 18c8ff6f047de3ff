/*
 * Registers the texture, sprite and atlas types with the TypeRegistry under their outside names,
 * with the fields, properties and methods that can be reached through it. Flags such as kStored
 * and kBound go with the members one by one. The subclasses name Texture or Asset as their base,
 * and so do not repeat its properties.
 */
#include "engine/reflect/describe.h"
#include "engine/render/pixel_texture.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_atlas.h"

namespace tarn {

void DescribeTextureTypes(TypeRegistry& types) {
    // The strings are the outside spelling of the values; a renamed one no longer matches files
    // that use the old word.
    types.DescribeEnum<TextureFilter>(
        "TextureFilter", {{"Nearest", TextureFilter::Nearest}, {"Bilinear", TextureFilter::Bilinear}});
    types.DescribeEnum<TextureWrap>("TextureWrap",
                                    {{"Clamp", TextureWrap::Clamp}, {"Repeat", TextureWrap::Repeat}});
    // Width and height have a getter alone, since a shape is set through the subclasses. Filter
    // and wrap can be written as well.
    types.Describe<Texture, Asset>("Texture")
        .Property("width", &Texture::Width, kBound)
        .Property("height", &Texture::Height, kBound)
        .Property("filter", &Texture::Filter, &Texture::SetFilter, kStored | kBound)
        .Property("wrap", &Texture::Wrap, &Texture::SetWrap, kStored | kBound);

    // A picture that is sampled otherwise than by default: {"type": "PixelTexture", "source": "key", "wrap":
    // ...}
    types.Describe<PixelTexture, Texture>("PixelTexture")
        .Constructor<int, int>()
        .Property(
            "source", [](PixelTexture& texture) -> PixelTexture& { return texture; }, &PixelTexture::CopyFrom,
            kShorthand)
        .Property("mipmaps", &PixelTexture::HasMipmaps, &PixelTexture::SetMipmaps, kStored)
        .Method("Pixel", &PixelTexture::Pixel, kBound)
        .Method("SetPixel", &PixelTexture::SetPixel, kBound)
        .Method("EncodePng", &PixelTexture::EncodePng, kBound);

    types.Describe<RenderTexture, Texture>("RenderTexture")
        .Property(
            "size", &Texture::Size,
            [](RenderTexture& texture, Vector2 size) {
                // Replaces the whole spec, so setting the size also puts the format back to Rgba8.
                // Width and height are one property because SetSpec takes both together.
                texture.SetSpec({TruncateToInt(size.x), TruncateToInt(size.y), TextureFormat::Rgba8, 24});
            },
            kStored | kBound)
        .Method("Release", &RenderTexture::Release, kBound);

    // Sprite names this function as a friend, which is why its private fields can be given
    // directly. The rectangle is read through GetRect, so an empty one shows as the texture's full
    // size, while writing sets the raw field. Setting "atlas" and no texture makes the sprite
    // late-bound, and IsReady then asks for the atlas.
    types.Describe<Sprite, Asset>("Sprite")
        .Field("texture", &Sprite::texture_, kStored | kBound | kReadOnly)
        .Property(
            "rect", &Sprite::GetRect, [](Sprite& sprite, Rect rect) { sprite.rect_ = rect; },
            kStored | kBound | kReadOnly)
        .Field("pivot", &Sprite::pivot_)
        .Field("border", &Sprite::border_)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit_)
        .Field("atlas", &Sprite::atlas_);

    // This rectangle counts from the picture's top, unlike the "rect" of a Sprite. GetSprite
    // converts it, so the values here must stay as written in the file.
    types.Describe<SpriteAtlas::Entry>("SpriteAtlasEntry")
        .Field("rect", &SpriteAtlas::Entry::rect)
        .Field("border", &SpriteAtlas::Entry::border)
        .Field("pivot", &SpriteAtlas::Entry::pivot);
    // Scripts or files that replace "sprites" should do so before GetSprite is first called for a
    // name, since sprites already made are kept.
    types.Describe<SpriteAtlas, Asset>("SpriteAtlas")
        .Field("texture", &SpriteAtlas::texture)
        .Field("sprites", &SpriteAtlas::sprites)
        .Property("spriteCount", &SpriteAtlas::SpriteCount, kBound)
        .Method("GetSprite", &SpriteAtlas::GetSprite, kBound);
}

}  // namespace tarn
