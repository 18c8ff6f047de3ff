#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/input_field.h"

namespace tarn::Shearing {

// A camera rig that glides after the fingers: one drags it, two pinch the camera along its view.
class CameraMove final : public Component {
public:
    // A text that is not a number changes nothing.
    void OnEndEdit_move(std::string text);
    void OnEndEdit_scale(std::string text);

    Ref<Transform> cameraMoveTrans;
    Ref<Transform> cameraScaleTrans;  // should rest at its parent's origin, where the first zoom target is
    float moveSpeed_1 = 0.1f, scaleSpeed_1 = 0.03f;
    float lerpMoveSpeed_1 = 5, lerpScaleSpeed_1 = 5;
    float zoom_1 = 1;
    Ref<InputField> input_1, input_2;
    float scaleSpeed = 2000, moveSpeed = 2;  // copies of the typed speeds

private:
    void OnWake() override;
    void OnFrame() override;
    void Drag(const Touch& touch);
    void Pinch(const Touch& first, const Touch& second);

    Vector3 endPos{0}, endScalePos{0};
    Touch oldTouch1{}, oldTouch2{}, preTouch{};
    bool needMove = false;
    float initHeight = 1;
};

}  // namespace tarn::Shearing
