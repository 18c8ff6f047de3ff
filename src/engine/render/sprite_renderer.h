#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tarn {

enum class SpriteDrawMode { Simple, Stretched, Tiled };

// A sprite in its object's xy plane. Simple draws it at its own size; the other modes fill `size`.
class SpriteRenderer final : public Renderer {
public:
    Bounds WorldBounds() override;

    std::shared_ptr<Sprite> sprite;
    Color color = Colors::kWhite;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1};

private:
    void FillDraw(const Camera& camera, Draw& draw) override;
    Rect LocalRect() const;

    Mesh mesh_;
};

}  // namespace tarn
