#include <gmock/gmock.h>

#include "support/sample_play.h"

namespace tarn {
namespace {

TEST(WorldMapScenario, ATapSelectsAnAreaAndADragDoesNot) {
    const PlayResult result = PlayScene("WorldMap",
                                        "click Infos/10\nuntil Selected area: 10\n"
                                        "drag 160 90 120 110\n"
                                        "click Infos/10\nuntil Selected area: 0\n",
                                        {"--resolution", "320x180"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.log, testing::ContainsRegex("sucess\nSelected area: 10\nSelected area: 0\n$"));
}

}  // namespace
}  // namespace tarn
