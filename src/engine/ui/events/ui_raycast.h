#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace tarn {

class Camera;
class SceneObject;

struct UiHit {
    Ref<SceneObject> object;
    Ref<Camera> camera;  // empty on an overlay canvas
};

// The graphics that take input at a screen position, the topmost first.
std::vector<UiHit> RaycastUi(Vector2 screenPosition);

}  // namespace tarn
