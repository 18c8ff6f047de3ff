#include "core/timer/timer_action.h"

#include <climits>

#include "engine/base/log.h"

namespace tarn {

void TimerAction::SetTimerTick(float tick) {
    _timerTick = tick;
    if (!(tick > Interval)) return;

    if (InvokeTimes == 0 || _invokeNum < InvokeTimes) Guarded(TaskFun);
    if (_invokeNum < INT_MAX) ++_invokeNum;
    // Time past the interval is dropped, so a long frame fires the task once.
    _timerTick = 0;
}

}  // namespace tarn
