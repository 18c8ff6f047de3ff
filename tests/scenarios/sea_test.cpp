/*
 * Plays sea scenes in the real player, headless. Screenshot runs a scene for a given stretch of
 * stepped time and gives back the decoded picture, so two runs of different length can be compared
 * for movement. The other test adds a scene with an oversized sea to a copy of the sample and
 * expects start-up to fail with an exact message.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/render/pixel_texture.h"
#include "support/pixel_test.h"
#include "support/process.h"
#include "support/published_sample.h"

namespace tarn {
namespace {

std::shared_ptr<PixelTexture> Screenshot(const std::string& scene, const std::string& seconds) {
    const TempFolder folder;
    // At 2 frames a second, 0.5 s is one frame and 2 s are four, however fast the machine is.
    Process player({"env", "--chdir", folder.Path(), ProgramPath("tarn"), "--game", SamplePath("app"),
                    "--data", folder / "data", "--scene", scene, "--headless", "--resolution", "320x180",
                    "--fixed-fps", "2", "--quit-after", seconds, "--screenshot", folder / "shot.png"});
    EXPECT_EQ(player.Wait(), 0);
    EXPECT_THAT(player.Output(), testing::Not(testing::HasSubstr(".shader")));
    // The picture is decoded here because the folder goes when the function returns.
    return PixelTexture::Decode(Files::ReadBytes(folder / "shot.png"));
}

TEST(SeaScenario, BothScenesShowAMovingSeaWithLand) {
    for (const char* scene : {"WorldMap", "Water"}) {
        SCOPED_TRACE(scene);
        const auto early = Screenshot(scene, "0.5"), late = Screenshot(scene, "2");
        EXPECT_EQ(late->Size(), Vector2(320, 180));
        // Of the 57,600 pixels more than 17,280 must be clearly bluer than red, for the water, and
        // at least 58 greener than both other channels, for the land.
        EXPECT_GT(ShareOf(*late, [](Color c) { return c.b > c.r + 0.1f; }), 0.3f);
        EXPECT_GT(ShareOf(*late, [](Color c) { return c.g > c.b + 0.05f && c.g > c.r + 0.05f; }), 0.001f);
        EXPECT_GT(MeanDifference(*early, *late), 0.002f);
    }
}

// Nine million patches took gigabytes before the player would hear a signal. Now the scene is refused as it
// is read, before anything is made of it.
TEST(SeaScenario, ASeaOfMillionsOfPatchesIsRefusedNamingFileObjectAndField) {
    PublishedSample sample;
    sample.Write("app/Resources/Scenes/WideSea.scene.json",
                 R"({"objects": [{"name": "Sea", "template": "Sea/Sea",
        "children": [{"name": "Ocean", "components": {"OceanRenderer": {"tile_patch": [3000, 3000]}}}]}]})");
    sample.Pack();
    Process player({"env", "--chdir", sample.folder.Path(), ProgramPath("tarn"), "--game", sample.App(),
                    "--data", sample.Data(), "--scene", "WideSea", "--headless", "--quit-after", "1"});
    // Had the scene been accepted, --quit-after 1 would have ended the run with status 0, so the 1
    // comes from the refusal.
    EXPECT_EQ(player.Wait(), 1);
    EXPECT_THAT(
        player.Output(),
        testing::HasSubstr("The game could not start: Scenes/WideSea.scene.json: Sea/Ocean: OceanRenderer: "
                           "tile_patch: 3000 x 3000 patches are more than 4096"));
}

}  // namespace
}  // namespace tarn
