#pragma once

#include "engine/ui/graphics/mesh_effect.h"

namespace tarn {

// Colours its graphic from `bottomColor` up to `topColor`. A mesh without height takes the former.
class GradientText final : public MeshEffect {
public:
    void ModifyMesh(MeshBuilder& mesh) override;

    // These show at once, where a plain assignment waits for the next fill.
    void SetTopColor(Color color);
    void SetBottomColor(Color color);

    Color32 topColor{255, 255, 255}, bottomColor{0, 0, 0};
};

}  // namespace tarn
