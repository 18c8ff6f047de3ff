// The hot update's run, with what can go wrong in it.

#include "core/registry/suppliers.h"
#include "engine/base/files.h"
#include "engine/base/save_queue.h"
#include "engine/base/strings.h"
#include "engine/media/audio_source.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/raw_image.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/hot_update/version_list.h"
#include "startup_fixture.h"

namespace tarn {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using HotUpdateTest = StartupTest;

// Three texts are spoilt at once, and each is put right only while its own notice is up. The run
// has to stop at each in turn, ask for it again after the confirmation and still end complete.
TEST_F(HotUpdateTest, AMalformedOrUnsafeTextIsFetchedAgainOnConfirmation) {
    sample.Pack();
    // The order is that in which the run comes to the files, since each pass of the second loop
    // expects the error for its own entry. The last two carry names that climb out of their
    // folder, one with a backslash and one with a slash.
    const std::pair<std::string, std::string> faults[] = {
        {sample.Content("tarn/Config.json"), R"({"File": "{0}"})"},
        {sample.Content("tarn/Video/Config_Video.json"), R"([{"name": "..\\x.mp4", "md5": "0", "size": 1}])"},
        {sample.Package(kRemoteListFile), R"({"name": "../key_values.json", "md5": "0", "size": 1})"},
    };
    for (const auto& [path, text] : faults) {
        // The sound file waits beside the spoilt one, which takes its name and so is what the run
        // gets.
        std::filesystem::rename(path, path + ".sound");
        Files::Save(path, text);
    }
    Open();
    for (const auto& [path, text] : faults) {
        Await("Bg/Yes");
        EXPECT_THAT(log.Take(LogType::Error), Contains(HasSubstr(Files::Path(path).filename())));
        // This has to come before the confirmation, which sets off the new fetch. Otherwise the
        // same fault would be met again.
        std::filesystem::rename(path + ".sound", path);
        Confirm(3);
    }
    ASSERT_TRUE(EntersGame());
    sample.ExpectUpToDate();
    EXPECT_EQ(KeyValues().GetInt("VideoName_video_logo.mp4"), 1);
}

// The next start would delete it and fetch it again, and every start after.
TEST_F(HotUpdateTest, ADownloadWhoseSizeIsNotTheListedOneIsNamed) {
    sample.Pack();
    const std::string list = sample.Package(kRemoteListFile);
    const std::string size = std::to_string(FileSize(sample.Package("script.dat")));
    // Appending a digit turns a listed size of 5000 into 50001 while the MD5 still fits the file.
    // The closing brace in the pattern makes it match a whole number at the end of a record, not
    // the beginning of a longer one.
    Files::Save(list, ReplaceAll(Files::ReadText(list), "\"size\":" + size + "}", "\"size\":" + size + "1}"));
    Open();
    ASSERT_TRUE(EntersGame());
    EXPECT_THAT(
        log.Take(LogType::Warning),
        Contains(fmt::format("script.dat has the listed MD5 and {0} bytes, but its list gives {0}1, so it "
                             "will be fetched again at every start",
                             size)));
}

TEST_F(HotUpdateTest, WithoutAShippedListOrARemoteCatalogueEverythingIsDownloaded) {
    sample.Pack();
    // The packages themselves stay in the application's folder. Only the list that names them is
    // gone.
    std::filesystem::remove(sample.App("StreamingAssets/AssetBundles/res_versions_streaming"));
    std::filesystem::remove(sample.Package("catalog.hash"));
    Open();
    ASSERT_TRUE(EntersGame());
    EXPECT_TRUE(log.Has("Catalog检查更新：Failed  0"));
    // This package is otherwise copied from the application, so its download shows that nothing
    // counts as shipped without the list.
    EXPECT_THAT(sample.TakeFetched(), Contains("settings.dat"));
    sample.ExpectUpToDate();
}

TEST_F(HotUpdateTest, AShippedPackageThatIsMissingOrDamagedIsDownloaded) {
    sample.Write("packages/notes/Note.txt", "note");
    sample.Pack();
    // One shipped file is absent and the other is there with the wrong content. Both are still in
    // the shipped list, so the copying itself has to find out and hand them to the download.
    std::filesystem::remove(sample.App("StreamingAssets/AssetBundles/notes.dat"));
    Files::Save(sample.App("StreamingAssets/AssetBundles/settings.dat"), "damaged");
    Open();
    ASSERT_TRUE(EntersGame());
    EXPECT_THAT(sample.TakeFetched(), testing::IsSupersetOf({"notes.dat", "settings.dat"}));
    sample.ExpectUpToDate();
}

// In a window the player confirms the notice; headless, the player quits at once.
TEST_F(HotUpdateTest, AFullDiskEndsTheRun) {
    App().isHeadless = false;
    sample.Pack();
    Open();
    // Every write to /dev/full fails for lack of space, and the copy of settings.dat writes
    // through this link. Creating a link makes no parent folders, so AssetBundles must exist by
    // now, and the link must be there before the copy begins.
    std::filesystem::create_symlink("/dev/full", sample.Data("AssetBundles/settings.dat.saving"));
    Confirm(17);
    EXPECT_EQ(App().exitStatus, 1);
    EXPECT_FALSE(log.Has("进入游戏"));
}

TEST_F(HotUpdateTest, AnyOtherCopyErrorIsRetried) {
    sample.Pack();
    const std::string obstacle = sample.Data("AssetBundles/settings.dat.saving");
    // A folder cannot be opened as a file for writing, and the one inside it keeps a plain remove
    // from clearing it away.
    std::filesystem::create_directories(obstacle + "/folder");
    Open();
    Await("Bg/Yes");
    // The obstacle goes before the confirmation, so that the retry finds the way free.
    std::filesystem::remove_all(obstacle);
    Confirm(1);
    ASSERT_TRUE(EntersGame());
    sample.ExpectUpToDate();
}

TEST_F(HotUpdateTest, QuittingInMidDownloadRecordsHowFarItCame) {
    sample.Pack();
    sample.server.AddFault({.path = "script.dat", .stallAfter = 3000});
    Open();
    // The server stops after 3000 bytes, so this size holds still while the figures are compared.
    ASSERT_TRUE(StepUntil([&] { return FileSize(sample.Data("AssetBundles/script.temp")) == 3000; }));
    Step(30);
    const double total = KeyValues().GetFloat("LastTotalSize");
    // The fonts and the harbour come before the script in the download and are complete by now. If
    // they had 10,000 and 7,000 bytes, 20,000 would be done, and a total of 80,000 would show as
    // "25.0%".
    const double done =
        FileSize(sample.Package("fonts.dat")) + FileSize(sample.Package("harbour.dat")) + 3000;
    EXPECT_EQ(TextAt("Text_Percent"), fmt::format("{:.1f}%", 100 * done / total));
    EXPECT_THAT(TextAt("Text_Progress"), HasSubstr(fmt::format("of {:.1f} MiB", ToMiB(total))));

    // Clearing the world ends the run in mid-download. The list below is a new object, so what it
    // knows comes from the disk.
    GetWorld().Clear();
    PersistedList list;
    EXPECT_TRUE(list.IsIntact());
    list.ReadPersistRes({});
    EXPECT_EQ(list.Present("script.dat"), 3000);
    EXPECT_EQ(list.Present("harbour.dat"), FileSize(sample.Package("harbour.dat")));
    // Its turn had not come when the run ended.
    EXPECT_EQ(list.Present("sounds.dat"), 0);
}

// The game starts only once the total is gone from the disk too, so that a kill then cannot leave it.
TEST_F(HotUpdateTest, TheGameStartsOnceTheTotalIsForgottenOnDisk) {
    sample.Pack();
    const std::string settings = sample.Data("key_values.json");
    // The total is on the disk before the run starts, as an earlier, unfinished start would leave
    // it.
    KeyValues().SetFloat("LastTotalSize", 1e6f);
    KeyValues().Save();
    // The disk is slow for the save that forgets it.
    Service<SaveQueue>().UseWriter([](const Files::Path& path, ByteView content) {
        // The name is qualified because testing::Contains is in scope as well. A game that started
        // when the save was merely queued would come a second too early, and the file read below
        // would still hold the total.
        if (!tarn::Contains(AsText(content), "LastTotalSize"))
            std::this_thread::sleep_for(std::chrono::seconds(1));
        Files::Save(path, content);
    });
    Open();
    ASSERT_TRUE(EntersGame());
    EXPECT_THAT(Files::ReadText(settings), Not(HasSubstr("LastTotalSize")));
}

TEST_F(HotUpdateTest, WithTheSwitchOffTheBarFillsOverTwoSeconds) {
    Configure("\"hotMode\": true", "\"hotMode\": false");
    sample.Pack();
    KeyValues().SetString("music_on", "False");
    KeyValues().SetFloat("music_num", 0.25f);
    Open();

    // The bar is read at 1 s, and the log at 1.9 s and 2.05 s, which puts the end close to 2 s
    // from both sides. The tolerance of 0.02 on the bar is 0.04 s of that time.
    const Slider& bar = Await("Group/Slider")->Require<Slider>();
    const auto& music = Await("ResHotUpdatePanel")->Require<AudioSource>();
    EXPECT_TRUE(music.Muted());
    EXPECT_EQ(music.Volume(), 0.25f);
    Run(1);
    EXPECT_NEAR(bar.GetValue(), 0.5, 0.02);
    Run(0.9);
    EXPECT_FALSE(log.Has("进入游戏"));
    Run(0.15);
    EXPECT_TRUE(log.Has("进入游戏"));
}

TEST_F(HotUpdateTest, AfterwardsItAnswersPathsAndLoadsShippedPictures) {
    Provide<ScriptHostSupplier>(nullptr);
    sample.Pack();
    for (const char* name : {"loading", "logo", "logo_mask"}) {
        Files::Save(sample.App(fmt::format("StreamingAssets/zeb_res/zeb_{}.png", name)),
                    Files::ReadBytes(sample.App("Resources/Launch/Seascape.png")));
    }
    Open();
    ResHotUpdate& update = *ResHotUpdate::Instance();
    // While the run lasts the answer is no, even for a path that gets a yes once the component has
    // switched itself off.
    EXPECT_FALSE(update.IsNeedUpdate("Sound/bgm_voyage"));
    ASSERT_TRUE(StepUntil([&] { return !update.Enabled(); }));
    EXPECT_TRUE(update.IsNeedUpdate("Sound/bgm_voyage"));
    EXPECT_FALSE(update.IsNeedUpdate("Sound/bgm_harbour"));
    EXPECT_EQ(update.GetResPath("Sound/bgm_harbour"), "A/Sound/bgm_harbour");
    EXPECT_FALSE(KeyValues().Has("LastTotalSize"));

    SceneObject& panel = SceneObject::CreateUi("Loading");
    // Parents stand before their children, since each object is created under one that must
    // already exist. "Root/Logo/1" goes under "Root/Logo", and a path without a parent goes under
    // the panel.
    for (const char* path : {"Root", "Root/RawImage", "Root/Logo", "Root/Logo/1", "RawImage", "RawImage/Mask",
                             "RawImage/Mask/1"}) {
        const Files::Path place = path;
        SceneObject& parent = place.has_parent_path() ? panel.Child(place.parent_path().string()) : panel;
        SceneObject::CreateUi(place.filename(), parent.GetTransform()).AddComponent<RawImage>();
    }
    update.LoadLocalTexture(panel);
    const auto shown = [&](const char* path) { return panel.Child(path).Require<RawImage>().GetTexture(); };
    ASSERT_TRUE(StepUntil(
        [&] { return shown("Root/RawImage") && shown("Root/Logo/1") && shown("RawImage/Mask/1"); }));
    EXPECT_EQ(update.tex_logo, shown("Root/Logo/1"));
}

}  // namespace
}  // namespace tarn
