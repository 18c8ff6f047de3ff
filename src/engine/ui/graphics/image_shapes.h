#pragma once

#include "engine/ui/graphics/image.h"

// The geometry of an image's modes.
namespace tarn {

// The largest rectangle of that shape in `room`, placed by the pivot.
Rect FitAspect(const Rect& room, Vector2 shape, Vector2 pivot);

// The borders shrink together where the rectangle is too small for them.
void AddSlices(MeshBuilder& mesh, const Rect& rect, Color32 color, const Sprite& sprite);

void AddFill(MeshBuilder& mesh, const Rect& rect, Color32 color, const Rect& uv, FillDirection direction,
             float amount);

}  // namespace tarn
