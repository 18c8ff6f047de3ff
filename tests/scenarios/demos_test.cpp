/*
 * Plays the AssetLoading scene through scripted keys and clicks, with waits for log lines between
 * them, and expects status 0 and a log that begins with "[error] 0".
 */
#include <gmock/gmock.h>

#include "support/sample_play.h"

namespace tarn {
namespace {

TEST(DemosScenario, TheWorldMapIsLoadedBesideTheLoadingTest) {
    const PlayResult result =
        PlayScene("AssetLoading",
                  "key B\nuntil WorldMap：场景加载时间=\nclick Infos/10\nuntil Selected area: 10\n"
                  "key Q\nuntil UI加载时间=\nscreenshot both.png\n",
                  {"--resolution", "320x180"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.log, testing::StartsWith("[error] 0\n"));
}

}  // namespace
}  // namespace tarn
