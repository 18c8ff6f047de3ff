#pragma once

#include <string>

#include "engine/base/delegate.h"
#include "engine/base/random.h"

namespace tarn {

// One task of the timer service. Its function is also its identity.
class TimerAction final : public Object {
public:
    TimerAction(float tick, Action fun, int argInvokeTimes)
        : Interval(tick), TaskFun(std::move(fun)), InvokeTimes(argInvokeTimes) {}

    // How often it has come due, whether or not it fired.
    int InvokeNum() const { return _invokeNum; }
    float TimerTick() const { return _timerTick; }
    // Setting it beyond the interval makes the task come due.
    void SetTimerTick(float tick);

    std::string guid = Random::Guid();
    float Interval;
    Action TaskFun;
    int InvokeTimes;  // 0 for no limit

private:
    int _invokeNum = 0;
    float _timerTick = 0;
};

}  // namespace tarn
