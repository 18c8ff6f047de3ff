#pragma once

#include <span>

#include "engine/render/draw_list.h"

namespace tarn {

// Draws the casters as the sun sees them, over the part of the camera's view that shadows reach, and
// publishes the result to the lighting include. Gives the matrix from the world to that picture.
Matrix4 DrawShadowMap(const Camera& camera, std::span<const Draw> draws);

}  // namespace tarn
