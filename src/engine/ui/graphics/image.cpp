/*
 * Draws a sprite in the chosen mode, or a plain rectangle without one. MainTexture decides whether
 * the sprite can be used: until it gives a texture, the fill stays empty and the preferred size is
 * 0. A task waits for the sprite and then marks everything dirty.
 */
#include "engine/ui/graphics/image.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image_shapes.h"

namespace tarn {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    MarkAllDirty();
}

void Image::SetMode(ImageMode mode) {
    ChangeGeometry(mode_, mode);
    MarkLayoutDirty();
}

std::shared_ptr<Texture> Image::MainTexture() const {
    return sprite_ && sprite_->IsReady() ? sprite_->GetTexture() : nullptr;
}

void Image::UseNativeSize() {
    if (MainTexture()) SetFixedSize(sprite_->Size());
}

float Image::PreferredSize(int axis) {
    if (!MainTexture()) return 0;
    // The border holds left, bottom, right, top, so the horizontal axis adds entries 0 and 2, the
    // vertical one 1 and 3.
    const int side = axis != 0;
    return mode_ == ImageMode::Sliced ? sprite_->Border()[side] + sprite_->Border()[side + 2]
                                      : sprite_->Size()[side];
}

void Image::FillMesh(MeshBuilder& mesh) {
    Rect rect = GetLayoutRect().GetRect();
    Rect uv{0, 0, 1, 1};
    if (sprite_) {
        if (!MainTexture()) {
            // Stopping the old task first keeps refills from piling up waits. A ready sprite
            // without a texture starts none, since the task would end at once and ask for the same
            // fill again.
            StopTasks("AwaitSprite");
            if (!sprite_->IsReady()) StartTask(AwaitSprite(), "AwaitSprite");
            return;
        }
        if (mode_ == ImageMode::Sliced) return AddSlices(mesh, rect, GetColor(), *sprite_);
        if (keepsShape_) rect = FitAspect(rect, sprite_->Size(), GetLayoutRect().Pivot());
        uv = sprite_->UvRect();
    }
    if (mode_ == ImageMode::Filled) return AddFill(mesh, rect, GetColor(), uv, fillDirection_, fillAmount_);
    mesh.AddRect(rect, GetColor(), uv);
}

Task Image::AwaitSprite() {
    while (sprite_ && !sprite_->IsReady()) co_await NextFrame();
    MarkAllDirty();
}

}  // namespace tarn
