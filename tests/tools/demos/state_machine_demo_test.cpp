#include "tools/demos/state_machine/state_machine_demo.h"

#include <gtest/gtest.h>

namespace tarn {
namespace {

// Ten additions of 0.3 stay just below 3 only in single precision.
TEST(StateMachineDemo, AStepLastsUntilItsSinglePrecisionSumIsReached) {
    for (const auto& [seconds, expected] : {std::pair(1, 4), std::pair(3, 11)}) {
        SequentialFSM::Step1 step;
        step.val = seconds;
        int ticks = 1;
        while (ticks < 100 && !step.OnExecute(0.3f)) ++ticks;
        EXPECT_EQ(ticks, expected);
    }
}

}  // namespace
}  // namespace tarn
