#pragma once

#include "engine/ui/graphics/gradient.h"
#include "engine/ui/graphics/mesh_effect.h"

namespace tarn {

// Colours its graphic with a gradient from bottom to top, or from left to right.
class UIGradient final : public MeshEffect {
public:
    enum class Type { Vertical, Horizontal };

    void ModifyMesh(MeshBuilder& mesh) override;

    Type GradientType = Type::Vertical;
    float Offset = 0;  // taken off each vertex's place in the gradient
    Gradient gradient;
};

}  // namespace tarn
