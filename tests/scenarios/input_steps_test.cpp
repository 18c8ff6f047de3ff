/*
 * Feeds the player one malformed pinch or wheel step at a time and expects it to exit with status
 * 2 and a message that names the line and the mistake.
 */
#include <gmock/gmock.h>

#include "support/sample_play.h"

namespace tarn {
namespace {

TEST(InputStepsScenario, AMistakeInAPinchOrAWheelStepIsBadUsage) {
    const std::pair<const char*, const char*> cases[] = {
        {"pinch 100 100", "Line 2 of the input file: Expected 3 number(s)"},
        {"pinch 100 100 0", "Line 2 of the input file: A pinch's scale must be above 0"},
        {"wheel 1.5", "Line 2 of the input file: The wheel turns by a whole number"},
        {"wheel 0", "Line 2 of the input file: The wheel turns by a whole number"},
        {"wheel", "Line 2 of the input file: \"wheel\" needs an argument"},
    };
    for (const auto& [step, message] : cases) {
        const PlayResult result = PlayScene("WorldMap", fmt::format("wait 0\n{}\n", step));
        EXPECT_EQ(result.status, 2) << step;
        EXPECT_THAT(result.log, testing::HasSubstr(message));
    }
}

}  // namespace
}  // namespace tarn
