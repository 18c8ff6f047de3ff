/*
 * Registers the map camera's components and settings under the names by which files and the script
 * reach them. Each entry ties a string to a member pointer, so a member can be renamed in C++
 * while its string stays, but changing a string breaks the data that uses it. State that a
 * component captures for itself at run time, such as a start pose, is not described.
 */
#include "world/camera/types.h"

#include "engine/reflect/describe.h"
#include "world/camera/camera_control.h"
#include "world/camera/camera_rig.h"
#include "world/camera/camera_setting.h"
#include "world/camera/keep_in_view.h"
#include "world/camera/layer_blanking_distance.h"
#include "world/camera/lock_rotation.h"
#include "world/camera/touch_move.h"

namespace tarn {

void DescribeMapCameraTypes(TypeRegistry& types) {
    // ToPosition is described next to MoveRange so that the rig can be moved by name. It does not
    // check the position itself; the component's next frame brings it into the range.
    types.Describe<GameTouchComponent, Component>("GameTouchComponent")
        .Field("MoveRange", &GameTouchComponent::MoveRange)
        .Method("ToPosition", &GameTouchComponent::ToPosition);
    // Both references may stay empty: the first is then looked up on the same object at start, the
    // second falls back to the main camera at each drag.
    types.Describe<MoveWorldDrag, Component>("MoveWorldDrag")
        .Field("RequiredSelectable", &MoveWorldDrag::RequiredSelectable)
        .Field("Camera", &MoveWorldDrag::Camera);
    // ScaleMin and ScaleMax count only while ScaleClamp is on.
    types.Describe<ScaleWorldPinch, Component>("ScaleWorldPinch")
        .Field("RequiredSelectable", &ScaleWorldPinch::RequiredSelectable)
        .Field("ScaleClamp", &ScaleWorldPinch::ScaleClamp)
        .Field("ScaleMin", &ScaleWorldPinch::ScaleMin)
        .Field("ScaleMax", &ScaleWorldPinch::ScaleMax);
    // The camera has to be set, since OnStart already reads its position through Required. The two
    // speeds are not independent: a drag is multiplied by both, so with the defaults 5 and 0.08 a
    // drag of 10 moves the camera by 4, and doubling zoomSpeed doubles that as well as the wheel's
    // step.
    types.Describe<CameraControl, Component>("CameraControl")
        .Field("camera", &CameraControl::camera)
        .Field("zoomSpeed", &CameraControl::zoomSpeed)
        .Field("moveSpeed", &CameraControl::moveSpeed);
    // Has no fields to tune; it takes the main camera at start.
    types.Describe<TouchMove, Component>("TouchMove");
    // The angle is read each frame, so a change shows on the next one. Pitch and roll come from
    // the object's rotation at start and cannot be set here.
    types.Describe<LockRotation, Component>("LockRotation").Field("angle", &LockRotation::angle);
    types.Describe<LayerBlankingDistance, Component>("LayerBlankingDistance");
    // The box is read anew in every late frame, so it may be changed while the component runs.
    types.Describe<KeepInView, Component>("KeepInView").Field("box", &KeepInView::box);

    // A plain value with no base type, used as a field by KeepInView above and CameraSetting
    // below.
    types.Describe<Bounds>("Bounds")
        .Field("min", &Bounds::min, kStored | kBound)
        .Field("max", &Bounds::max, kStored | kBound);
    types.Describe<LodSettings, DataAsset>("LodSettings")
        .Field("basementScaleCurve", &LodSettings::basementScaleCurve, kStored | kBound);
    // Every field of the class has an entry, so a new one needs its own line here. bounds and
    // MaxMagnitude are given without flags and take Field's default, while the others name kStored
    // and kBound outright. The strings repeat the members letter for letter, unusual spellings
    // such as tweenInfulence and forcusCurve included; correcting one in C++ must leave its string
    // alone.
    types.Describe<CameraSetting, DataAsset>("CameraSetting")
        .Field("bounds", &CameraSetting::bounds)
        .Field("MaxMagnitude", &CameraSetting::MaxMagnitude)
        .Field("originPosition_XZ", &CameraSetting::originPosition_XZ, kStored | kBound)
        .Field("originRotation", &CameraSetting::originRotation, kStored | kBound)
        .Field("fieldOfView", &CameraSetting::fieldOfView, kStored | kBound)
        .Field("originZoom", &CameraSetting::originZoom, kStored | kBound)
        .Field("minDis", &CameraSetting::minDis, kStored | kBound)
        .Field("maxDis", &CameraSetting::maxDis, kStored | kBound)
        .Field("zoomLimit", &CameraSetting::zoomLimit, kStored | kBound)
        .Field("focusPadding", &CameraSetting::focusPadding, kStored | kBound)
        .Field("focusPadding_LR", &CameraSetting::focusPadding_LR, kStored | kBound)
        .Field("worldAnchor", &CameraSetting::worldAnchor, kStored | kBound)
        .Field("screenBounds", &CameraSetting::screenBounds, kStored | kBound)
        .Field("screenOffset", &CameraSetting::screenOffset, kStored | kBound)
        .Field("zoomSpeed", &CameraSetting::zoomSpeed, kStored | kBound)
        .Field("panSpeed", &CameraSetting::panSpeed, kStored | kBound)
        .Field("zoomCurve", &CameraSetting::zoomCurve, kStored | kBound)
        .Field("panCurve", &CameraSetting::panCurve, kStored | kBound)
        .Field("moveCurve", &CameraSetting::moveCurve, kStored | kBound)
        .Field("panRadiusBound", &CameraSetting::panRadiusBound, kStored | kBound)
        .Field("tweenTime", &CameraSetting::tweenTime, kStored | kBound)
        .Field("tweenCurve", &CameraSetting::tweenCurve, kStored | kBound)
        .Field("tweenInfulence", &CameraSetting::tweenInfulence, kStored | kBound)
        .Field("unitScale", &CameraSetting::unitScale, kStored | kBound)
        .Field("InertiaTime", &CameraSetting::InertiaTime, kStored | kBound)
        .Field("InertiaDecelerationRate", &CameraSetting::InertiaDecelerationRate, kStored | kBound)
        .Field("forcusCurve", &CameraSetting::forcusCurve, kStored | kBound)
        .Field("build_focus_time", &CameraSetting::build_focus_time, kStored | kBound)
        .Field("time_var_1", &CameraSetting::time_var_1, kStored | kBound)
        .Field("time_var_2", &CameraSetting::time_var_2, kStored | kBound)
        .Field("world_move_var_1", &CameraSetting::world_move_var_1, kStored | kBound)
        .Field("cur_inertia_var_0", &CameraSetting::cur_inertia_var_0, kStored | kBound)
        .Field("cur_inertia_var_1", &CameraSetting::cur_inertia_var_1, kStored | kBound)
        .Field("cur_inertia_var_2", &CameraSetting::cur_inertia_var_2, kStored | kBound)
        .Field("cur_inertia_var_3", &CameraSetting::cur_inertia_var_3, kStored | kBound)
        .Field("InertiaSpeed", &CameraSetting::InertiaSpeed, kStored | kBound)
        .Field("visions", &CameraSetting::visions, kStored | kBound);
}

}  // namespace tarn
