/*
 * Checks which timer tasks fire in which pass by letting each append a letter to one string, where
 * a bar closes the pass. Passes empties that string as it returns it, so what fired in a step
 * outside Passes stands at the front of the next result. Steps of 0.125 s are exact in binary.
 */
#include "core/timer/timer_component.h"
#include "core_test.h"
#include "engine/base/time.h"

namespace tarn {
namespace {

class TimerTest : public CoreTest {
protected:
    static auto Every(float interval, Action function, int times = 0) {
        return std::make_shared<TimerAction>(interval, std::move(function), times);
    }
    // What fires in each of so many passes of 0.125 s.
    std::string Passes(int count) {
        for (; count > 0; --count, fired += "|") StepBy(0.125);
        return std::exchange(fired, {});
    }

    ITimerComponent& timers = Get<ITimerComponent>();
    std::string fired;
    const Action a = [this] { fired += "a"; }, b = [this] { fired += "b"; };
};

TEST_F(TimerTest, ATaskFiresBeyondItsIntervalOncePerPassUpToItsCount) {
    timers.AddTask(Every(0.25f, a, 2));
    timers.AddPermanentTask(Every(0, b));
    // The interval of 0.25 s is reached in pass 2 but exceeded only in pass 3, so a fires in
    // passes 3 and 6 and has then used up its count.
    EXPECT_EQ(Passes(9), "b|b|ba|b|b|ba|b|b|b|");
    StepBy(0.35);
    EXPECT_EQ(fired, "b");
    Time::SetScale(0);
    // This b is left from the step above; at scale 0 not even an interval of 0 is exceeded.
    EXPECT_EQ(Passes(2), "b||");
}

TEST_F(TimerTest, RequestsApplyInOrderAndAnEqualFunctionOnlyLendsItsInterval) {
    timers.AddTask(Every(0, a));
    timers.RemoveTask(a);
    timers.RemoveTask(b);
    timers.AddTask(Every(0, b));
    timers.AddTask(nullptr);
    EXPECT_EQ(Passes(1), "b|");
    timers.AddTask(Every(0.2f, b, 1));
    // The count of 1 is not taken over, so b fires twice.
    EXPECT_EQ(Passes(4), "|b||b|");
}

TEST_F(TimerTest, ATimeOutIsCancelledAtOnceButNotWhileItIsQueued) {
    timers.AddTimeOutDo(Every(0, a, 1));
    timers.RemoveTimeOutDo(a);
    timers.AddTimeOutDo(Every(
        0.2f, [this] { timers.RemoveTimeOutDo(b); }, 1));
    timers.AddTimeOutDo(Every(0, b));
    EXPECT_EQ(Passes(3), "ab|||");
}

TEST_F(TimerTest, ATaskMayThrowOrRemoveEverything) {
    timers.AddTask(Every(0, [] { throw Error("broken"); }));
    timers.AddTask(Every(0, a));
    timers.AddTask(Every(0, [this] { timers.AddTask(Every(0, b)), timers.RemoveALL(); }));
    timers.AddTask(Every(0, b));
    timers.AddTimeOutDo(Every(0, b));
    // RemoveALL also drops the b requested just before it.
    EXPECT_EQ(Passes(2), "a||");
    EXPECT_THAT(log.Take(LogType::Exception), testing::ElementsAre("broken"));
}

}  // namespace
}  // namespace tarn
