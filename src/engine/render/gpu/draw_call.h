#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"

namespace tarn {

class RenderTexture;

// Where draws go, and how they are seen.
struct View {
    RenderTexture& target;
    Matrix4 viewProjection;
    Matrix4 worldToShadow;
    bool isFlat = false;  // no depth and no culling
};

// A draw that fails is logged, and the others are still made.
void MakeDraws(const View& view, std::span<const Draw> draws);
// The material over the whole target, at the far plane.
void DrawFullScreen(const View& view, const Material& material, Texture* mainTexture = nullptr);
void ClearTarget(RenderTexture& target, std::optional<Color> color, bool depth);

}  // namespace tarn
