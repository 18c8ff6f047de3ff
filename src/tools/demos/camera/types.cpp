#include "tools/demos/types.h"

#include "engine/reflect/describe.h"
#include "tools/demos/camera/camera_move.h"
#include "tools/demos/camera/mouse_fingers.h"

namespace tarn {

void DescribeCameraDemoTypes(TypeRegistry& types) {
    using Shearing::CameraMove;
    types.Describe<CameraMove, Component>("Shearing.CameraMove")
        .Field("cameraMoveTrans", &CameraMove::cameraMoveTrans)
        .Field("cameraScaleTrans", &CameraMove::cameraScaleTrans)
        .Field("moveSpeed_1", &CameraMove::moveSpeed_1)
        .Field("scaleSpeed_1", &CameraMove::scaleSpeed_1)
        .Field("lerpMoveSpeed_1", &CameraMove::lerpMoveSpeed_1)
        .Field("lerpScaleSpeed_1", &CameraMove::lerpScaleSpeed_1)
        .Field("zoom_1", &CameraMove::zoom_1)
        .Field("input_1", &CameraMove::input_1)
        .Field("input_2", &CameraMove::input_2);
    types.Describe<MouseFingers, Component>("MouseFingers");
}

}  // namespace tarn
