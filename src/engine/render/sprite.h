#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/render/texture.h"

namespace tarn {

// A rectangle of a texture. A file names one as "Atlas#name" or "Picture#sprite", or writes it in place:
//
//   {"texture": "UI/panel", "border": [12, 12, 12, 12]}
//   {"atlas": "Icons", "name": "gold"}       late-bound: the atlas is asked for when it is first needed
class Sprite final : public Asset {
public:
    Sprite() = default;
    // An empty `rect` is the whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                    Vector4 border = {});
    static std::shared_ptr<Sprite> LateBound(std::string atlas, std::string name);

    // False while a late-bound sprite waits for its atlas; the first call asks for it (see AtlasRequests).
    // Whoever keeps geometry made from a sprite that was not ready asks again each frame.
    bool IsReady();
    // Null while it is not ready.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    // In pixels, from the texture's bottom left corner.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // The same from 0 to 1.
    Rect UvRect() const;
    // From 0 to 1 across the rectangle.
    Vector2 Pivot() const { return pivot_; }
    // The margins that slicing does not stretch, in pixels: left, bottom, right, top.
    Vector4 Border() const { return border_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

private:
    friend void DescribeTextureTypes(class TypeRegistry& types);

    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f};
    Vector4 border_{0};
    float pixelsPerUnit_ = 100;
    std::string atlas_;
    bool requested_ = false;
};

}  // namespace tarn
