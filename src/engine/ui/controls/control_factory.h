#pragma once

#include <string>

namespace tarn {

class CanvasRenderer;
class Image;
class LayoutRect;
class Transform;

// Pieces of UI made in code, at the centre of `parent` and on its layer.
namespace ControlFactory {

Image& MakeImage(Transform& parent);
// The first child, outside layout, for a mesh that is filled by hand and drawn under its siblings. One of
// that name that an instance has brought along is used again.
CanvasRenderer& MakeUnderlay(Transform& parent, std::string name);

}  // namespace ControlFactory

// Gives `rect` the place and size of its sibling `model`.
void CopyPlacement(const LayoutRect& model, LayoutRect& rect);

}  // namespace tarn
