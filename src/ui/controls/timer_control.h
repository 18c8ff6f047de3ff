#pragma once

#include <string>

#include "engine/base/delegate.h"
#include "engine/scene/component.h"

namespace tarn {

enum class MarkTimerType {
    Build,
    Tech,
    Factory,
    CityBattle,
    CityProduce,
    EquipFactory,
    MaterialFactory,
    other,
    Gestapo
};

// The countdown of map marks and building panels. Each type works on fixed children of the template, and a
// missing one is an error naming its path. Research and equipment share one slot and all other types a
// second, so two countdowns can run at once. Deactivating the object ends them without their callbacks.
class TimerControl final : public Component {
public:
    // In whole seconds. It replaces the countdown of its slot.
    void StartTimer(MarkTimerType type, int totalTime, int leftTime, Action callBack);
    // "hh:mm:ss"; the hours go past 24.
    static std::string GetRemainTimeStr(int remainTime);

private:
    Task CountDown(MarkTimerType type, int totalTime, int leftTime, Action callBack);

    TaskHandle coroutine1, coroutine2;
};

}  // namespace tarn
