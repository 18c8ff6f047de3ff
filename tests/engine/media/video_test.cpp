/*
 * Encodes a one-second film with ffmpeg for each test, plays it on game time and checks its
 * pictures, its sound and the ends it reports. Run moves the film on by a number of seconds;
 * colours are read back from the player's target texture, and sound is pulled from the mixer.
 * SetUp has to come first, as it writes the film, points the player at it and adds the listener
 * that counts the ends.
 */
#include "engine/base/files.h"
#include "engine/media/video_player.h"
#include "engine/render/pixel_texture.h"
#include "engine/render/render_texture.h"
#include "mixed_sound.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace tarn {
namespace {

class VideoTest : public EngineTest {
protected:
    // One second with a tone. The bottom half is blue; the top half is red, and from half-way green.
    void SetUp() override {
        const std::string graph =
            "color=blue:s=64x48:r=10:d=1,drawbox=h=24:c=red:t=fill,"
            "drawbox=h=24:c=lime:t=fill:enable='gte(t,0.5)';sine=d=1";
        // With +faststart the index goes to the front of the file, so a film that loses its last
        // quarter can still be opened.
        Process encoder(
            {"ffmpeg", "-nostdin", "-filter_complex", graph, "-g", "1", "-movflags", "+faststart", path});
        ASSERT_EQ(encoder.Wait(), 0) << encoder.Output();
        player.SetUrl("file://" + path);
        player.onEnd.AddListener([this] { ++ends; });
    }

    // The strongest channel at a height of the target.
    char ColorAt(int y) {
        const Color color = player.targetTexture->ReadPixels()->Pixel(10, y);
        return color.r > 0.8f ? 'r' : color.g > 0.8f ? 'g' : color.b > 0.8f ? 'b' : '?';
    }

    const std::string path = folder / "film.mp4";
    VideoPlayer& player = Spawn<VideoPlayer>();
    int ends = 0;
};

TEST_F(VideoTest, PicturesFollowGameTimeRightWayUpAndTheEndIsReportedOnce) {
    player.targetTexture = std::make_shared<RenderTexture>(RenderTextureSpec{35, 30});
    player.Play();
    // Rows count from the bottom: of 30, row 27 lies in the red top half and row 2 in the blue
    // one.
    EXPECT_EQ(ColorAt(27), 'r');
    EXPECT_EQ(ColorAt(2), 'b');

    Run(0.4);
    player.Pause();
    Run(2);
    EXPECT_EQ(ColorAt(27), 'r');
    player.Play();
    // The film has now played 0.4 + 0.55 = 0.95 seconds, past the change to green but short of its
    // end; the pause does not count.
    Run(0.55);
    EXPECT_EQ(ColorAt(27), 'g');
    EXPECT_EQ(ends, 0);

    Run(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoTest, ALoopReportsEveryPassAndAListenerMayStopIt) {
    player.looping = true;
    player.onEnd.AddListener([this] {
        // The counting listener was added first, so ends is already 3 when the third pass gets
        // here.
        if (ends == 3) player.Stop();
    });
    player.Play();
    Run(2.5);
    EXPECT_EQ(ends, 2);
    Run(3);
    EXPECT_EQ(ends, 3);
}

TEST_F(VideoTest, ItsSoundIsMixedUntilItIsMutedOrStopped) {
    player.looping = true;
    player.Play();
    EXPECT_TRUE(StepUntil([] { return MixedPeak() > 0.05f; }));
    player.SetMuted(true);
    EXPECT_EQ(MixedPeak(), 0);
    player.SetMuted(false);
    player.Stop();
    EXPECT_EQ(MixedPeak(), 0);
}

TEST_F(VideoTest, ABadFileFailsAtOnceOrReportsItsEnd) {
    const std::string whole = Files::ReadText(path);
    Files::Save(folder / "noise.mp4", "no video at all");
    // A playlist is refused even though the film it names is there and playable.
    Files::Save(folder / "list.mp4", "ffconcat version 1.0\nfile film.mp4\n");
    for (const char* name : {"missing.mp4", "noise.mp4", "list.mp4"}) {
        player.SetUrl(folder / name);
        EXPECT_THAT([&] { player.Play(); }, testing::ThrowsMessage<Error>(testing::HasSubstr(name)));
        EXPECT_FALSE(player.IsPlaying());
    }

    const size_t kept = whole.size() * 3 / 4;
    Files::Save(folder / "cut.mp4", whole.substr(0, kept));
    Files::Save(folder / "garbled.mp4", whole.substr(0, kept) + std::string(whole.size() - kept, '\x7F'));
    for (const char* name : {"cut.mp4", "garbled.mp4"}) {
        ends = 0;
        player.SetUrl(folder / name);
        player.Play();
        // Longer than the whole film, so that a broken one has had time to report its end, and to
        // report it only once.
        Run(1.2);
        EXPECT_EQ(ends, 1) << name;
        EXPECT_TRUE(log.Has(std::string(name) + " broke off")) << name;
    }
}

}  // namespace
}  // namespace tarn
