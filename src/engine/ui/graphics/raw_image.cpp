/*
 * Draws a chosen part of a texture over the whole rectangle.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/render/texture.h"

namespace tarn {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    MarkMaterialDirty();
}

void RawImage::UseNativeSize() {
    // Measures only the part shown: a 256 x 128 texture at half the width gives 128 x 128.
    if (texture_) SetFixedSize(glm::round(texture_->Size() * uvRect_.Size()));
}

void RawImage::FillMesh(MeshBuilder& mesh) {
    mesh.AddRect(GetLayoutRect().GetRect(), GetColor(), uvRect_);
}

}  // namespace tarn
