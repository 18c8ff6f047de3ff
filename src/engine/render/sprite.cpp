/*
 * Holds a texture rectangle that is either given at construction or filled in later from a named
 * atlas. LateBound stores just the names; IsReady sends the request and its callback copies the
 * atlas sprite's fields into this one, after which both kinds behave alike.
 */
#include "engine/render/sprite.h"

#include "engine/base/services.h"
#include "engine/render/sprite_atlas.h"

namespace tarn {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, Vector4 border)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), border_(border) {
    if (texture_) SetName(texture_->Name());
}

std::shared_ptr<Sprite> Sprite::LateBound(std::string atlas, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->atlas_ = std::move(atlas);
    sprite->SetName(std::move(name));
    return sprite;
}

bool Sprite::IsReady() {
    // A sprite with neither texture nor atlas never becomes ready and asks for nothing.
    if (texture_ || atlas_.empty() || requested_) return texture_ != nullptr;
    const auto bind = [this](const std::shared_ptr<SpriteAtlas>& atlas) {
        const auto found = atlas ? atlas->GetSprite(Name()) : nullptr;
        if (!found) return Log::Error("The sprite {} of the atlas {} is missing", Name(), atlas_);
        // The name and pixelsPerUnit_ are not copied, so this sprite keeps its own.
        texture_ = found->texture_;
        rect_ = found->rect_;
        pivot_ = found->pivot_;
        border_ = found->border_;
    };
    // With nobody listening Request returns false, and the next call tries again. Once accepted it
    // is not repeated, even if the answer lacks the sprite. An answer may arrive within this call,
    // hence the fresh look at texture_ below.
    requested_ = Service<AtlasRequests>().Request(atlas_, {this, bind});
    return texture_ != nullptr;
}

Rect Sprite::GetRect() const {
    return rect_ == Rect{} && texture_ ? Rect::FromCorners({}, texture_->Size()) : rect_;
}

Rect Sprite::UvRect() const {
    if (!texture_) return {0, 0, 1, 1};
    // A rectangle from x = 64 to 128 in a texture 256 wide gives 0.25 to 0.5.
    return Rect::FromCorners(GetRect().Min() / texture_->Size(), GetRect().Max() / texture_->Size());
}

}  // namespace tarn
