/*
 * Plays clips through audio sources and compares the mixer's output with sums worked out by hand.
 * Where sound is measured, the test pulls the samples itself with the helpers of mixed_sound.h, so
 * no device takes part. Two tests turn isHeadless off to try a missing device and a running one;
 * they choose the SDL driver through the environment before their first Play.
 */
#include "engine/assets/builtin_resources.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/media/audio_source.h"
#include "engine/render/camera.h"
#include "mixed_sound.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class AudioTest : public EngineTest {
protected:
    AudioSource& SourceOf(AudioClip::Samples samples) {
        auto& source = Spawn<AudioSource>();
        source.SetClip(std::make_shared<AudioClip>(std::move(samples)));
        return source;
    }

    // A constant 0.5 on both sides.
    AudioSource& Hum(double seconds) {
        // Left and right alternate, hence two samples for each frame; 16384 / 32768 = 0.5.
        return SourceOf(AudioClip::Samples(2 * RoundToInt(seconds * AudioClip::kSampleRate), 16384));
    }
};

TEST_F(AudioTest, SourcesAreSummedAtTheirVolumesAndLoopWithoutAGap) {
    auto& once = SourceOf({16384, -16384, 32767, 0});
    auto& loop = SourceOf({8192, 0, 16384, 16384});
    loop.SetLooping(true);
    loop.SetVolume(0.5f);
    once.Play();
    loop.Play();

    // On the left the second frame sums to 1 + 0.5 * 0.5 = 1.25 and is cut to 1. From the third
    // frame only the loop is left, starting over with 0.25 * 0.5 = 0.125.
    EXPECT_THAT(MixFrames(4), ElementsAre(0.625f, -0.5f, 1.0f, 0.25f, 0.125f, 0, 0.25f, 0.25f));
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(AudioTest, MutingDisablingAndDestroyingSilenceASource) {
    auto& source = Hum(5);
    source.Play();
    source.SetMuted(true);
    EXPECT_EQ(MixedPeak(), 0);
    EXPECT_TRUE(source.IsPlaying());
    source.SetMuted(false);
    EXPECT_EQ(MixedPeak(), 0.5f);

    source.SetEnabled(false);
    source.Play();
    EXPECT_EQ(MixedPeak(), 0);

    source.SetEnabled(true);
    source.Play();
    Destroy(source.Owner());
    Step();
    EXPECT_EQ(MixedPeak(), 0);
}

TEST_F(AudioTest, ASpatialSourceFadesAndPansFromTheMainCamera) {
    Spawn<Camera>().Owner().SetTag("MainCamera");
    auto& source = Hum(1);
    source.GetTransform().SetPosition({4, 0, 0});
    source.SetSpatialBlend(1);
    source.Play();
    // At a distance of 4 the 0.5 falls to 0.5 / 4 = 0.125, and a source straight to the right
    // leaves the left side silent.
    EXPECT_THAT(MixFrames(1), ElementsAre(FloatNear(0, 1e-5f), FloatNear(0.125f, 1e-5f)));
}

TEST_F(AudioTest, WithoutADeviceClipsRunTheirCourseOnGameTime) {
    App().isHeadless = false;
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    auto& source = Hum(0.5);
    source.Play();
    EXPECT_TRUE(log.Has("no audio device"));

    // No device pulls samples here, so game time alone has to carry the clip past its 0.5 seconds:
    // 0.45 + 0.1 = 0.55.
    Run(0.45);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, FilesAreResampledToStereoAndADamagedOneIsNamed) {
    const std::string wav = folder / "tone.wav";
    ASSERT_EQ(Process({"ffmpeg", "-nostdin", "-f", "lavfi", "-i", "aevalsrc=0.5:s=22050:d=0.5", wav}).Wait(),
              0);
    BuiltinResources::Add("Tone.wav", Files::ReadText(wav));
    BuiltinResources::Add("Broken.ogg", "OggS, but no sound");

    const auto clip = BuiltinResources::Require<AudioClip>("Tone");
    EXPECT_NEAR(clip->Length(), 0.5, 0.001);
    EXPECT_GT(clip->GetSamples()[1000], 10000);
    // These are the two sides of frame 500, equal because the file has a single channel.
    EXPECT_EQ(clip->GetSamples()[1000], clip->GetSamples()[1001]);

    EXPECT_EQ(BuiltinResources::Get<AudioClip>("Broken"), nullptr);
    EXPECT_TRUE(log.Has("Broken.ogg"));
}

using AudioThreadsTest = AudioTest;

TEST_F(AudioThreadsTest, TheDevicePullsSoundWhileSourcesChange) {
    App().isHeadless = false;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto& source = Hum(0.1);
    source.Play();
    ASSERT_TRUE(Service<AudioMixer>().HasDevice());

    EXPECT_TRUE(StepUntil([&] {
        // Sources come and go and the volume flips between 1 and 0 while the device is pulling, so
        // both sides touch the mixer at once.
        auto& passing = Hum(0.01);
        passing.Play();
        Destroy(passing.Owner());
        source.SetVolume(1 - source.Volume());
        return !source.IsPlaying();
    }));
}

}  // namespace
}  // namespace tarn
