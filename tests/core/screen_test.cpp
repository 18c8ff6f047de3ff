/*
 * Tests what the player sees and hears: views, notices, layered sounds and videos, on the sample
 * with the core roots in place. Actions are started through the services or root objects, time is
 * advanced with Run, Step or StepBy, and the scene objects, audio sources and log are then
 * examined. Callbacks count or spell out their calls, which shows both how often and when they
 * come. The registry isn't started by the fixture, so a test can act before its first Get.
 */
#include "core/sound/sound_component.h"
#include "core/sound/sound_root.h"
#include "core/sound/sound_widgets.h"
#include "core/sound/video_player_ctr.h"
#include "core/ui/ui_notice.h"
#include "core/ui/ui_root.h"
#include "core/ui/ui_view.h"
#include "core_test.h"
#include "engine/assets/key_value_store.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/media/video_player.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "support/keyed_assets.h"
#include "support/process.h"

namespace tarn {
namespace {

using namespace testing;
using enum TFW::SoundLayer;

class ScreenTest : public CoreTest {
protected:
    ScreenTest() {
        UseSample();
        AddCoreRoots();
    }

    static AudioSource& Layer(std::string_view name) {
        return SoundRoot::Instance()->Child(name).Require<AudioSource>();
    }
    // The button exists just while a notice is open, so call this with one showing.
    void Confirm() { Click(*SceneObject::Find("Bg/Yes")); }
};

TEST_F(ScreenTest, ViewsAndSizeChangesReachTheScriptOnceItIsThere) {
    SceneObject& view = Build(R"({"name": "View", "children": [{"name": "A"}, {"name": "B"}],
        "components": {"UIView": {"data": [["k", "@A"], ["k", "@B"], ["", "@B:Transform"]]}}})");
    const auto& keys = view.Require<UIView>();
    // Two entries share the key "k" and the first one wins. An entry with an empty key goes by its
    // object's name, here "B".
    EXPECT_EQ(keys.Get<SceneObject>("k"), &view.Child("A"));
    EXPECT_TRUE(keys.Get<Transform>("B") && !keys.Get<Transform>("k"));

    StartRegistry();
    // The id is taken now because the view is destroyed before the expected texts are made.
    const auto event = [id = view.GetInstanceId()](int type) { return fmt::format("ui {} {}", type, id); };
    view.SetActive(false);
    view.SetActive(true);
    DestroyAtOnce(view);
    Run(2);
    // The first 1 reports the view that was already showing when the registry started. Then come 0
    // for hiding, 1 for showing and 2 for destroying it.
    EXPECT_THAT(outside->Take(), ElementsAre("init false", event(1), event(0), event(1), event(2)));

    // The first check reports the scaler once, and further frames add nothing until the width
    // changes.
    UIRoot::Instance->startCheck = true;
    Run(3);
    EXPECT_THAT(outside->Take(), ElementsAre("scaler"));
    Screen().width = 900;
    Run(3);
    EXPECT_THAT(outside->Take(), ElementsAre("scaler"));
}

TEST_F(ScreenTest, TheNoticeCallsItsLatestCallbackOnceAfterItHasClosed) {
    std::string calls;
    UINotice::ShowNotice("first", [&] { calls += "1"; });
    // Looks for the button from inside the callback: "2" means the notice had already gone, "open"
    // that it had not.
    UINotice::ShowNotice("second", [&] { calls += SceneObject::Find("Bg/Yes") ? "open" : "2"; });
    Run(0.4);
    EXPECT_EQ(SceneObject::Find("Bg/Text")->Require<Text>().GetText(), "second");
    Confirm();
    // A second click while the notice is closing must not lead to a second call.
    Confirm();
    EXPECT_EQ(calls, "");
    Run(1);
    EXPECT_EQ(calls, "2");

    // One that comes while another closes is not hidden by it.
    UINotice::ShowNotice("third", [&] { calls += "3"; });
    Run(0.4);
    Confirm();
    UINotice::ShowNotice("fourth", {});
    Run(1);
    // The callback of the third notice still runs although the fourth has taken over the screen.
    EXPECT_EQ(calls, "23");
    EXPECT_TRUE(SceneObject::Find("Bg/Yes"));
    EXPECT_EQ(UIRoot::Instance->TrNoticeCanvas->ChildCount(), 1);
}

// Headless, where nobody would confirm it, the player quits at once.
TEST_F(ScreenTest, OnlyAFullDiskShowsItsNoticeWhichDeletesTheFileAndQuitsWithOne) {
    const std::string partial = folder / "a.temp";
    Files::Save(partial, "half");
    App().isHeadless = false;
    // The text of the error decides: one that doesn't speak of a full disk shows no notice.
    UINotice::ShowNotice_DiskFull("Permission denied", partial);
    EXPECT_FALSE(SceneObject::Find("Bg/Yes"));

    UINotice::ShowNotice_DiskFull("Disk full. Path " + partial, partial);
    Run(0.4);
    EXPECT_FALSE(App().exitStatus);
    Confirm();
    Run(0.4);
    EXPECT_FALSE(Files::Exists(partial));
    EXPECT_EQ(App().exitStatus, 1);

    // Clears the first exit and restores the file, so the headless case is judged by its own
    // effects. It is done within the call, without a step.
    App().exitStatus.reset();
    App().isHeadless = true;
    Files::Save(partial, "half");
    UINotice::ShowNotice_DiskFull("Disk full. Path " + partial, partial);
    EXPECT_FALSE(Files::Exists(partial));
    EXPECT_EQ(App().exitStatus, 1);
}

TEST_F(ScreenTest, MusicFadesFromOneClipToTheNextAndBackToItsVolume) {
    // Outside reports keys ending in "hot" as needing an update, so this clip is offered among the
    // keyed assets, with the sample's sound as content.
    OfferAssets({{"Sound/hot.ogg", Files::ReadText(SamplePath("app/Resources/A/Sound/yisell.ogg"))}});
    auto& sounds = Get<TFW::ISoundComponent>();
    AudioSource& music = Layer("BG");
    sounds.SetVolume(BG, 0.8f);
    sounds.Play("bgm_harbour", BG, false);
    sounds.Play("yisell", BG, true);
    Run(0.3);
    EXPECT_EQ(music.Clip()->Name(), "bgm_harbour");
    // The old clip is still fading out, and from 0.8 it has lost more than half its volume after
    // 0.3 seconds.
    EXPECT_LT(music.Volume(), 0.4f);

    // Comes before "yisell" has begun and takes its place; the fade must end at the 0.8 set
    // earlier, not at the reduced volume.
    sounds.Play("hot", BG, true);
    Run(2);
    EXPECT_EQ(music.Clip()->Name(), "hot");
    EXPECT_EQ(music.Volume(), 0.8f);
    EXPECT_TRUE(music.IsPlaying() && music.Looping());

    sounds.Play("bgm_harbour", Game, false);
    // Layers combine as flags for Stop, which leaves the music alone here.
    sounds.Stop(UI | Game);
    EXPECT_TRUE(music.IsPlaying() && !Layer("Game").IsPlaying());
    // SetVolume wants a single layer, so this logs an error and the volume stays at 0.8. The
    // missing clip then logs its own error and leaves the layer silent.
    sounds.SetVolume(ALL, 0);
    sounds.Play("absent", BG, false);
    EXPECT_THAT(log.Lines(LogType::Error),
                ElementsAre(HasSubstr("not a single"), HasSubstr("Not Find Audio=absent")));
    EXPECT_TRUE(!music.IsPlaying() && music.Volume() == 0.8f);
}

TEST_F(ScreenTest, WhatIsAskedForWhileTheMusicFadesOutHasTheLastWord) {
    auto& sounds = Get<TFW::ISoundComponent>();
    AudioSource& music = Layer("BG");
    for (const bool stop : {false, true}) {
        sounds.Play("bgm_harbour", BG, false);
        sounds.Play("yisell", BG, true);
        Run(0.3);
        // Either way "yisell" must not start afterwards, and the volume must return to 1 even when
        // the music was stopped halfway through the fade.
        stop ? sounds.Stop(ALL) : sounds.Play("bgm_harbour", BG, true);
        Run(1);
        EXPECT_EQ(music.Clip()->Name(), "bgm_harbour");
        EXPECT_EQ(music.IsPlaying(), !stop);
        EXPECT_EQ(music.Volume(), 1);
    }
}

TEST_F(ScreenTest, OneShotSoundsTakeTheirLayersSettingsAndCleanUpAfterThemselves) {
    auto& click = Spawn<SignClickSound>();
    // The registry hasn't started yet, so this click leaves no sound object. The two counted below
    // are the second click and the looping sound.
    click.OnClick();
    auto& sounds = Get<TFW::ISoundComponent>();
    const Transform& layer = *SoundRoot::Instance()->UI;
    sounds.SetMute(UI, true);
    click.OnClick();
    const int looping = sounds.Multiply("yisell", UI, true, 0);
    sounds.Multiply("absent", UI, false, 0);
    Step();
    ASSERT_EQ(layer.ChildCount(), 2);
    EXPECT_TRUE(layer.GetChild(0).Require<AudioSource>().Muted());

    Run(2);
    // The click has removed its own object after playing, while the looping one stays until it is
    // stopped by its number.
    EXPECT_EQ(layer.ChildCount(), 1);
    sounds.StopMultiply(looping);
    Step();
    EXPECT_EQ(layer.ChildCount(), 0);
}

TEST_F(ScreenTest, AVideoCallsBackExactlyOnceWhateverBecomesOfIt) {
    auto& image = SceneObject::CreateUi("Screen").AddComponent<RawImage>();
    const auto& player = SoundRoot::Instance()->Video->Require<VideoPlayer>();
    int ends = 0;
    const auto play = [&](const char* file) {
        SoundRoot::Instance()->PlayVideo(image, file, {32, 18}, true, [&] { ++ends; });
    };

    KeyValues().SetString("music_on", "false");
    play("video_logo.mp4");
    // Starting the same video again while it plays must not add a call: both starts together end
    // in one.
    play("video_logo.mp4");
    EXPECT_TRUE(ends == 0 && player.Muted() && player.Volume() == 1);
    for (int i = 0; i < 20; ++i) StepBy(0.25);
    EXPECT_EQ(ends, 1);

    // A missing file calls back at once, without a step.
    play("absent.mp4");
    EXPECT_EQ(ends, 2);
    // A setting that is neither true nor false must not keep the video from playing and calling
    // back.
    KeyValues().SetString("music_on", "loud");
    play("video_logo.mp4");
    for (int i = 0; i < 10; ++i) StepBy(0.25);
    EXPECT_EQ(ends, 3);
}

TEST_F(ScreenTest, ADownloadedVideoIsUsedOnlyWhenItIsMarkedAndThere) {
    const auto& video = SoundRoot::Instance()->Video->Require<VideoPlayerCtr>();
    const std::string shipped = "jar:file://" + App().dataPath + "!/assets/Video/a.mp4";
    // The key's presence is the mark, so even a value of 0 counts. The file isn't there yet, hence
    // the shipped path.
    KeyValues().SetInt("VideoName_a.mp4", 0);
    EXPECT_EQ(video.VideoPath("a.mp4"), shipped);
    Files::Save(folder / "data/VideoAssets/a.mp4", "film");
    EXPECT_EQ(video.VideoPath("a.mp4"), folder / "data/VideoAssets/a.mp4");
    // The downloaded file still exists, but without the mark it is passed over.
    KeyValues().Remove("VideoName_a.mp4");
    EXPECT_EQ(video.VideoPath("a.mp4"), shipped);
}

}  // namespace
}  // namespace tarn
