#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

// Between screen pixels and layout rectangles. The camera is the one that shows the rectangle: empty on an
// overlay canvas, whose world space is the screen.
namespace tarn {

class Camera;
class LayoutRect;

// Where the position lies in the rectangle's plane, inside it or not; none when the view misses the plane.
std::optional<Vector3> ScreenToWorld(const LayoutRect& rect, Vector2 screenPosition, Ref<Camera> camera);
// The same in the rectangle's own space.
std::optional<Vector2> ScreenToLocal(const LayoutRect& rect, Vector2 screenPosition, Ref<Camera> camera);
bool RectContains(const LayoutRect& rect, Vector2 screenPosition, Ref<Camera> camera);

Vector2 WorldToScreen(Vector3 worldPosition, Ref<Camera> camera);
// These go through the camera of the rectangle's own canvas.
Vector2 LocalToScreen(const LayoutRect& rect, Vector2 localPosition);
Vector2 ScreenCenterOf(const LayoutRect& rect);

}  // namespace tarn
