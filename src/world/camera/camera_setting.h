#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/curve.h"
#include "engine/base/geometry.h"

namespace tarn {

// The tuning of the world map's camera. Only the script, which holds the camera's logic, reads it.
class CameraSetting final : public DataAsset {
public:
    // The start pose.
    Vector2 originPosition_XZ{0};
    Vector3 originRotation{90, 0, 0};
    float fieldOfView = 60, originZoom = 0.2f;

    // Limits.
    float minDis = 1, maxDis = 100, panRadiusBound = 500;
    Vector2 zoomLimit{1, 100}, screenBounds{100, 100};
    Vector2 focusPadding{0}, focusPadding_LR{0}, worldAnchor{0}, screenOffset{0};
    Bounds bounds;
    std::vector<float> visions{10, 30, 40, 60, 80, 100};  // the zoom levels

    // Speeds and easing.
    float zoomSpeed = 50, panSpeed = 20, tweenTime = 0.2f, tweenInfulence = 5, unitScale = 1;
    Curve zoomCurve = Curve::Linear(0, 0, 1, 0.5f), panCurve = Curve::Linear(0, 0, 1, 1);
    Curve moveCurve = panCurve, tweenCurve = panCurve, forcusCurve = panCurve;
    float build_focus_time = 0.5f, time_var_1 = 10, time_var_2 = 10, world_move_var_1 = 1;

    // Inertia.
    float InertiaTime = 1.6f, InertiaDecelerationRate = 0.5f, InertiaSpeed = 2, MaxMagnitude = 10;
    float cur_inertia_var_0 = 0, cur_inertia_var_1 = 0, cur_inertia_var_2 = 2, cur_inertia_var_3 = 1;
};

class LodSettings final : public DataAsset {
public:
    Curve basementScaleCurve;
};

}  // namespace tarn
