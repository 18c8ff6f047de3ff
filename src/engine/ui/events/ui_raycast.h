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

// What is drawn over every canvas and keeps the pointer from them: the debug GUI.
class UiCover {
public:
    virtual ~UiCover() = default;
    virtual bool Covers(Vector2 screenPosition) = 0;
};

// The graphics that take input at a screen position, the topmost first. None under the cover.
std::vector<UiHit> RaycastUi(Vector2 screenPosition);

}  // namespace tarn
