/*
 * Gathers the registration of the control widgets in one call. It first runs the functions of the
 * four subfolders, then describes the timer and the two scrolling components itself.
 */
#include "ui/controls/types.h"

#include "engine/reflect/describe.h"
#include "ui/controls/behaviours/types.h"
#include "ui/controls/drawing/types.h"
#include "ui/controls/scrolling/scroll_rect_ref.h"
#include "ui/controls/scrolling/scroll_toggle.h"
#include "ui/controls/timer_control.h"
#include "ui/controls/toggles/types.h"
#include "ui/controls/values/types.h"

namespace tarn {

void DescribeControlWidgetTypes(TypeRegistry& types) {
    DescribeBehaviourTypes(types);
    DescribeDrawingTypes(types);
    DescribeToggleControlTypes(types);
    DescribeValueControlTypes(types);

    // A new timer type needs an entry here to have a name, and a case in LookOf to have a panel;
    // without that case it gets the empty look.
    types.DescribeEnum<MarkTimerType>("MarkTimerType", {{"Build", MarkTimerType::Build},
                                                        {"Tech", MarkTimerType::Tech},
                                                        {"Factory", MarkTimerType::Factory},
                                                        {"CityBattle", MarkTimerType::CityBattle},
                                                        {"CityProduce", MarkTimerType::CityProduce},
                                                        {"EquipFactory", MarkTimerType::EquipFactory},
                                                        {"MaterialFactory", MarkTimerType::MaterialFactory},
                                                        {"other", MarkTimerType::other},
                                                        {"Gestapo", MarkTimerType::Gestapo}});
    // CountDown stays unregistered: StartTimer is the way in, since it also manages the slots.
    types.Describe<TimerControl, Component>("TimerControl")
        .Method("StartTimer", &TimerControl::StartTimer, kBound)
        .StaticMethod("GetRemainTimeStr", &TimerControl::GetRemainTimeStr, kBound);

    types.DescribeEnum<ScrollRectRef::ScrollType>("ScrollRectRef.ScrollType",
                                                  {{"Horizontal", ScrollRectRef::ScrollType::Horizontal},
                                                   {"Vertical", ScrollRectRef::ScrollType::Vertical}});
    // A stored scrollType counts only if the view scrolls in neither direction. Otherwise OnWake
    // replaces it, with Horizontal winning when both are on.
    types.Describe<ScrollRectRef, ScrollView>("ScrollRectRef")
        .Field("f", &ScrollRectRef::f)
        .Field("scrollType", &ScrollRectRef::scrollType)
        .Field("callback1", &ScrollRectRef::callback1, kBound)
        .Field("callback2", &ScrollRectRef::callback2, kBound);
    // The coefficient is read once, in OnStart, so later changes have no effect. Content 2400 wide
    // with 3 children has pages of 800, and a coefficient of 4 turns the page after a drag of more
    // than 200.
    types.Describe<ScrollToggle, Component>("ScrollToggle")
        .Field("pageChange", &ScrollToggle::pageChange, kBound)
        .Field("content_RTF", &ScrollToggle::content_RTF)
        .Field("scrollRect", &ScrollToggle::scrollRect)
        .Field("coefficient", &ScrollToggle::coefficient);
}

}  // namespace tarn
