/*
 * Registers the behaviour components of the UI controls, with the fields that can be set and the
 * method that can be called by name. Each description names the C++ base, or none for a plain
 * struct. A member added to one of these classes stays unknown to the registry until it is listed
 * here too.
 */
#include "ui/controls/behaviours/types.h"

#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "ui/controls/behaviours/button_effects.h"
#include "ui/controls/behaviours/keep_on_scene_load.h"
#include "ui/controls/behaviours/power_promote_ani.h"
#include "ui/controls/behaviours/reference_ui.h"
#include "ui/controls/behaviours/screen_fitting.h"
#include "ui/controls/behaviours/ui_follow_3d.h"

namespace tarn {

void DescribeBehaviourTypes(TypeRegistry& types) {
    types.Describe<ButtonClickEffect, Component>("ButtonClickEffect")
        .Field("effectName", &ButtonClickEffect::effectName)
        .Field("destoryTime", &ButtonClickEffect::destoryTime);
    types.Describe<ButtonPressScale, Component>("ButtonPressScale")
        .Field("pressed", &ButtonPressScale::pressed)
        .Field("duration", &ButtonPressScale::duration);
    // Names ButtonPressScale as its base and adds only hover, since pressed and duration are
    // described there.
    types.Describe<ButtonPressScaleTest, ButtonPressScale>("ButtonPressScaleTest")
        .Field("hover", &ButtonPressScaleTest::hover);

    types.Describe<AutoAdptiveUI, Component>("AutoAdptiveUI").Field("width", &AutoAdptiveUI::width);
    types.Describe<RectTransformAutoScale, Component>("RectTransformAutoScale")
        .Field("rectPerfect", &RectTransformAutoScale::rectPerfect)
        .Field("delta", &RectTransformAutoScale::delta)
        .Field("rectTrans", &RectTransformAutoScale::rectTrans);
    // A new direction needs an entry here as well as a case in ScreenUIAdaptive::Shift, which
    // otherwise returns 0 for it.
    types.DescribeEnum<UIDirection>("UIDirection", {{"Left", UIDirection::Left},
                                                    {"Right", UIDirection::Right},
                                                    {"WX", UIDirection::WX},
                                                    {"Right_WX", UIDirection::Right_WX}});
    // The component itself calls OnScreenRotate only on waking, so later turns of the screen
    // depend on a caller from outside.
    types.Describe<ScreenUIAdaptive, Component>("ScreenUIAdaptive")
        .Field("_direction", &ScreenUIAdaptive::_direction)
        .Method("OnScreenRotate", &ScreenUIAdaptive::OnScreenRotate, kBound);

    types.Describe<KeepOnSceneLoad, Component>("KeepOnSceneLoad");
    // The parent and the canvas are left out because the component finds them itself. Since enable
    // starts as false, nothing follows until it is set.
    types.Describe<UIFollow3D, Component>("UIFollow3D")
        .Field("obj", &UIFollow3D::obj)
        .Field("ui", &UIFollow3D::ui)
        .Field("enable", &UIFollow3D::enable)
        .Field("mainCamera", &UIFollow3D::mainCamera)
        .Field("uiCamera", &UIFollow3D::uiCamera);
    // Has no fields: the numbers to count between come as arguments of its task.
    types.Describe<PowerPromoteAni, Component>("PowerPromoteAni");
    // A plain struct without a base, described because the data list of ReferenceUI consists of
    // it.
    types.Describe<ReferenceCollectorData>("ReferenceCollectorData")
        .Field("key", &ReferenceCollectorData::key)
        .Field("data", &ReferenceCollectorData::data);
    types.Describe<ReferenceUI, Component>("ReferenceUI")
        .Field("referenceComponentsDic", &ReferenceUI::referenceComponentsDic)
        .Field("data", &ReferenceUI::data);
}

}  // namespace tarn
