#pragma once

#include "ui/controls/toggles/object_lists.h"

namespace tarn {

class CanvasGroup;

// Grows, moves and fades objects when an entry is selected. Its own object being active stands for
// "selected", and deselecting leaves that as it is unless the object is one of `scaleObjectsAndActive`.
class SelectScaleEffect final : public Component {
public:
    void Select(bool select);
    // Has no effect, but templates name it.
    void SetActive() {}

    float effectTime = 0.3f;
    Vector3 scaleLarge{1.06f, 1, 1};
    Vector2 desAnchor{0}, oriAnchor{0};  // (0, 0) for no move
    ObjectList scaleObjectsAndActive;    // deactivated once they have shrunk
    ObjectList moveAnchorObjects, scaleObjectsOnly, ActiveObjectsOnly;
    std::vector<Ref<CanvasGroup>> fadeObjects;

private:
    void Animate(bool select);
};

}  // namespace tarn
