#pragma once

#include <span>

#include "engine/ui/graphics/gradient.h"
#include "engine/ui/graphics/mesh_builder.h"

// What the outline effect does to a vertex stream of glyph triangles.
namespace tarn {

// Moves every corner outwards by `width` and stretches the texture coordinates to match. Sets 1 and 2 then
// hold the corners of the glyph's own texture rectangle, outside which the shader must not read.
void EnlargeGlyphs(std::span<UiVertex> stream, float width);

// Marks the vertices as the shadow's, with -1 in the x of set 3. Without `ownAlpha` the shadow fades with its
// glyph.
void MakeShadow(std::span<UiVertex> stream, Vector2 offset, Color32 color, bool ownAlpha);

// From the top down, keeping each vertex's alpha as a factor.
void ApplyGradient(std::span<UiVertex> stream, const Gradient& gradient);

}  // namespace tarn
