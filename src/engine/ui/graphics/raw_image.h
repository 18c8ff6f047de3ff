/*
 * Keeps a texture and the part of it to show, and supplies both to the rebuild in Graphic.
 */
#pragma once

#include "engine/ui/graphics/graphic.h"

namespace tarn {

// Any texture, render textures included, stretched over the rectangle.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    // Marks only the material, since the mesh depends on `uvRect_` and not on the texture.
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { ChangeGeometry(uvRect_, uv); }

    std::shared_ptr<Texture> MainTexture() const override { return texture_; }
    void UseNativeSize() override;

protected:
    void FillMesh(MeshBuilder& mesh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace tarn
