/*
 * Runs countdowns on a widget's template. StartTimer picks a task slot by type and starts
 * CountDown, which looks up what that type shows, updates text and bar once a second, and at the
 * end calls back before switching to the finished look. The types differ only in the data from
 * LookOf and in where the text is found.
 */
#include "ui/controls/timer_control.h"

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace tarn {
namespace {

// What one type of countdown does with the template. Its panel, which holds "Text" and perhaps
// "Slider/Image", is shown while it runs.
struct Look {
    // These views point at string literals, so they stay valid through the waits of the countdown.
    std::string_view label, panel;
    bool hasBar = false;
    std::string_view result;  // shown at the end
    bool hidesResultFirst = false;
    std::vector<std::string_view> hiddenBeside;  // below the widget's parent, at the end
};

Look LookOf(MarkTimerType type) {
    using enum MarkTimerType;
    switch (type) {
        case Build:
            return {"升级中", "Root/BuildUp", true};
        case Tech:
            return {"研发中", "Root/TechUp", true};
        case Factory:
            return {"生产中", "Root/BuildUp", true, "Root/Btn/TipAni_obj"};
        case CityBattle:
            return {.label = "交战中", .panel = "Top/Battle", .hiddenBeside = {"InBattle", "mark/Bg/Battle"}};
        case CityProduce:
            return {.label = "生产中", .panel = "Top/Produce", .result = "Top/Get", .hidesResultFirst = true};
        case EquipFactory:
            return {"生产装备", "Root/BuildUp", true};
        case MaterialFactory:
            return {"生产材料", "Root/BuildUp", true};
        // `other` and `Gestapo` get no panel, bar or result. CountDown gives the former the text
        // on the widget itself; the latter counts without showing anything.
        default:
            return {};
    }
}

void ShowFinished(const Transform& widget, const Look& look) {
    if (!look.panel.empty()) widget.Child(look.panel).SetActive(false);
    if (!look.result.empty()) widget.Child(look.result).SetActive(true);
    for (const std::string_view path : look.hiddenBeside) {
        Required(widget.Parent(), fmt::format("The parent with {}", path)).Child(path).SetActive(false);
    }
}

}  // namespace

void TimerControl::StartTimer(MarkTimerType type, int totalTime, int leftTime, Action callBack) {
    const bool second = type == MarkTimerType::Tech || type == MarkTimerType::EquipFactory;
    TaskHandle& slot = second ? coroutine2 : coroutine1;
    // The old countdown ends before the new one starts, or two of the same type would write to the
    // same text in turn.
    slot.Stop();
    const TaskHandle started = StartTask(CountDown(type, totalTime, leftTime, std::move(callBack)));
    // One that is over at once may have had its callback start the next, whose handle must stay.
    if (started.IsRunning()) slot = started;
}

// 3725 gives "01:02:05"; a negative time counts as 0.
std::string TimerControl::GetRemainTimeStr(int remainTime) {
    const int seconds = std::max(remainTime, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The parameters are taken by value because the task outlives the StartTimer call; references
// could dangle after the first wait.
Task TimerControl::CountDown(MarkTimerType type, int totalTime, int leftTime, Action callBack) {
    const Look look = LookOf(type);
    Ref<Text> text;
    Ref<Image> bar;
    if (type == MarkTimerType::other) text = GetComponent<Text>();
    if (!look.panel.empty()) {
        Child(look.panel).SetActive(true);
        text = Child(fmt::format("{}/Text", look.panel)).GetComponent<Text>();
    }
    if (look.hasBar) bar = Child(fmt::format("{}/Slider/Image", look.panel)).GetComponent<Image>();
    // An earlier run leaves its result showing, so CityProduce hides it again here. Factory does
    // not ask for this.
    if (look.hidesResultFirst) Child(look.result).SetActive(false);

    const auto total = static_cast<float>(totalTime);
    // With 3 left it shows 3, 2 and 1, a second each. At 0 or less there is no wait, and the
    // callback follows at once.
    for (; leftTime > 0; --leftTime) {
        if (text) text->SetText(fmt::format("{0} {1}", look.label, GetRemainTimeStr(leftTime)));
        // The bar fills up as time passes: 40 left of 100 gives 0.6.
        if (bar) bar->SetFillAmount((total - static_cast<float>(leftTime)) / total);
        co_await Seconds(1);
    }
    callBack();
    // The callback may have destroyed the widget, whose children are needed here.
    if (IsAlive()) ShowFinished(GetTransform(), look);
}

}  // namespace tarn
