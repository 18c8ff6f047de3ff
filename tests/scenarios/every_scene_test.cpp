/*
 * Asks the player for its list of scenes and plays each in a run of its own with an early and a
 * late screenshot, so a scene added to the list is covered without a change here.
 */
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "support/process.h"
#include "support/sample_play.h"

namespace tarn {
namespace {

TEST(EverySceneScenario, OpensRunsAndDraws) {
    Process listing({ProgramPath("tarn"), "--game", SamplePath("app"), "--list-scenes"});
    ASSERT_EQ(listing.Wait(), 0) << listing.Output();
    const std::vector<std::string> scenes = SplitLines(listing.Output());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_THAT(scenes, testing::Contains("Launch"));

    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        // Without a window, shaders are compiled only for a screenshot.
        const PlayResult result =
            PlayScene(scene, "wait 0.2\nscreenshot early.png\nwait 2\nscreenshot late.png\n",
                      {"--resolution", "320x180"});
        std::vector<std::string> faults = SplitLines(result.log);
        // Only exceptions, lines that name a shader and failed starts count as faults; other
        // "[error]" lines are dropped.
        std::erase_if(faults, [](const std::string& line) {
            return !line.starts_with("[exception]") && !Contains(line, ".shader") &&
                   !Contains(line, "could not start");
        });
        EXPECT_THAT(faults, testing::IsEmpty());
        EXPECT_EQ(result.status, 0);
    }
}

}  // namespace
}  // namespace tarn
