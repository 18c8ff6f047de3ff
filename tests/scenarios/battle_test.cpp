/*
 * Plays the BattleTest and Contacts scenes from scripted steps and judges each run afterwards by
 * its exit status and its log. Both battle tests share the opening from StartAndSelect, which ends
 * in a newline so that each can append its own steps. The contact test needs no input beyond
 * waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/sample_play.h"

namespace tarn {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// The script logs the score, which it reads off the field: "Blue <models> (<bar>)  against  Red ...".
std::string StartAndSelect(const std::string& blueHero) {
    return "click LineUp/Start\n"
           "until Blue 10 (100/100)  against  Red 10 (100/100)\n"
           "click A/1/1/" +
           blueHero +
           "/Effect/Suffer\n"
           "rightclick B/1/1/0_1_Battle_152/Effect/Suffer\n";
}

TEST(BattleScenario, BothSidesChargeAndTenBlowsClearOneFromTheField) {
    std::string steps = "until sample started\n" + StartAndSelect("0_1_Battle_152") +
                        "click SendHeroes\n"
                        "until Blue 10 (90/100)  against  Red 10 (90/100)\n";
    // The charge was the first blow, so nine keys follow: eight take Red's bar from 90 to 10, and
    // the ninth leaves no models.
    for (int blow = 2; blow <= 10; ++blow) steps += "wait 1.2\nkey J\n";
    steps += "until Blue 10 (90/100)  against  Red 0\n";

    const PlayResult result = PlayScene("BattleTest", steps);
    ASSERT_EQ(result.status, 0) << result.log;
    for (const char* line : {"Red 10 (10/100)", "battle 2: 10 to a side, cavalry at 5.5", "the banner flies",
                             "the banner sent event 7"}) {
        EXPECT_THAT(result.log, HasSubstr(line));
    }
}

TEST(BattleScenario, AnArcherHitsFromAfar) {
    // Blue must still stand at 100 when Red drops to 90, whereas the charge above costs both sides
    // 10.
    const PlayResult result = PlayScene(
        "BattleTest", "until sample started\nclick KindA\nclick KindA\n" + StartAndSelect("0_3_Battle_154") +
                          "key Space\n"
                          "until Blue 10 (100/100)  against  Red 10 (90/100)\n");
    EXPECT_EQ(result.status, 0) << result.log;
}

TEST(ContactScenario, FallingBodiesFireEveryRelayInTheScript) {
    const PlayResult result = PlayScene(
        "Contacts", "until 3D collision with Plank ended\nuntil 2D collision with Plank ended\nwait 2\n");
    ASSERT_EQ(result.status, 0) << result.log;
    // A std::string, since two C strings could not be joined with + below.
    for (const std::string touch : {"3D trigger with Gate", "3D collision with Plank", "2D trigger with Gate",
                                    "2D collision with Plank"}) {
        EXPECT_THAT(result.log, HasSubstr(touch + " began"));
        // Two digits at the least: 9 stays are too few, 10 are enough.
        EXPECT_THAT(result.log, ContainsRegex(touch + " ended after [1-9][0-9]+ stays"));
    }
}

}  // namespace
}  // namespace tarn
