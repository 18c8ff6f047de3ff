/*
 * Works two demo scenes, AssetLoading and AssetMemory, through their keys and buttons. What the
 * demos did is judged by the lines they log, the objects in the scene, and handles that show
 * whether an asset is still loaded. Most tests push a button, wait for the log line that ends the
 * load, and only then look at the state. The last test needs no scene: it listens to the log from
 * two threads.
 */
#include <atomic>
#include <thread>

#include "demo_test.h"
#include "engine/base/application.h"
#include "engine/media/video_player.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "tools/demos/assets/test_asset_loading.h"
#include "tools/demos/assets/test_asset_memory.h"

namespace tarn {
namespace {

class AssetDemoTest : public DemoTest {
protected:
    // A handle that keeps nothing loaded: it is empty once the asset has been freed.
    Ref<Asset> Watch(std::string key) {
        // This load is needed only to get at the asset, and would itself keep it loaded.
        const AssetHandle load = AssetPackages::Load(std::move(key));
        EXPECT_TRUE(StepUntil([&] { return load->IsDone(); }));
        // The reference has to be taken before the release, while the load still gives the asset.
        const Ref<Asset> asset = load->GetAsset().get();
        AssetPackages::Release(load);
        // Gives the release a frame to take effect. If the demo does not hold the asset, the
        // handle returned is already empty; if it does, the handle empties when the demo lets go.
        Step();
        return asset;
    }
    void Push(std::string_view button) { Click(Named(button)); }
};

TEST_F(AssetDemoTest, KeysAndButtonsLoadAndTime) {
    Open("AssetLoading");
    const auto& test = Named("/Test").Require<TestAssetLoading>();
    Press("W");
    ASSERT_TRUE(Logs("Demos/Fleet：UI加载时间="));
    Press("Q");
    // The 2 counts the line from W as well, so Q has to add one of its own.
    ASSERT_TRUE(Logs("Demos/Fleet：UI加载时间=", 2));
    Press("A");
    ASSERT_TRUE(Logs("Demos/Icons：图集加载时间="));
    Press("Return");
    ASSERT_TRUE(Logs("ship：图片加载时间="));
    EXPECT_EQ(test.image->GetSprite()->Name(), "ship");

    Push("Click1");
    Push("Click2");
    Press("Escape");
    std::vector<std::string> instances;
    for (const Transform* child : test.trans_ui->Children()) instances.push_back(child->Name());
    // Wants exactly these children in this order, so an extra or missing copy fails as well.
    EXPECT_THAT(instances,
                testing::ElementsAre("Fleet (copy)", "Fleet (copy)", "Badge (copy)", "Medal (copy)"));
}

TEST_F(AssetDemoTest, OnlyAtlasLoadsAreTimedWhenTheyFail) {
    Open("AssetLoading");
    auto& test = Named("/Test").Require<TestAssetLoading>();
    // Both fields name an asset that does not exist, so each of the four keys ends in one "Cannot
    // load".
    test.name = test.atlasName = "Nothing";
    for (const char* key : {"Q", "W", "A", "Return"}) Press(key);
    ASSERT_TRUE(Logs("Cannot load", 4));
    // The zero below would prove little if a late line could still follow, so two more frames pass
    // first.
    Step(2);
    // Q and W log no time for a failed load, while A and Return still log one each.
    EXPECT_EQ(Count("UI加载时间"), 0);
    EXPECT_EQ(Count("图集加载时间"), 1);
    EXPECT_EQ(Count("图片加载时间"), 1);
}

TEST_F(AssetDemoTest, ClosingFreesWhatOpeningLoaded) {
    Open("AssetMemory");
    Fill("Key", "Demos/Orders");
    Push("OpenUI");
    ASSERT_TRUE(Logs("Demos/Orders：UI加载时间="));
    EXPECT_TRUE(SceneObject::Find("Test/Orders (copy)"));
    // Taken while the panel is open, so it is set only because the demo holds the asset.
    const Ref<Asset> orders = Watch("Demos/Orders");
    ASSERT_TRUE(orders);

    // A mistyped key leaves the open one to be closed.
    Fill("Key", "Demos/Odrers");
    Push("OpenUI");
    ASSERT_TRUE(Logs("Cannot load"));
    Push("CloseUI");
    EXPECT_FALSE(SceneObject::Find("Orders (copy)"));
    // Closing must release the load too, not just destroy the copy in the scene.
    EXPECT_FALSE(orders);
}

TEST_F(AssetDemoTest, ListsStayLoadedUntilTheyAreReleased) {
    Open("AssetMemory");
    // Nothing has been loaded yet; the release must still log its line, once.
    Push("ReleaseAtlas");
    EXPECT_EQ(Count("图集释放"), 1);

    Push("LoadAllAtlas");
    Push("LoadAllUI");
    ASSERT_TRUE(Logs("UI:", 4));
    for (const char* line :
         {"读取成功：Atlas", "Atlas:", "读取成功：UI", "UI:Fleet", "UI:Treasury", "UI:Orders"}) {
        EXPECT_EQ(Count(line), 1) << line;
    }
    EXPECT_EQ(Count("Cannot load"), 0);  // the list has an empty line

    // Both are watched before the first release, so that each button can be seen to free its own
    // list and leave the other alone.
    const Ref<Asset> atlas = Watch("Demos/Faces"), panel = Watch("Demos/Orders");
    EXPECT_TRUE(atlas && panel);
    Push("ReleaseAtlas");
    EXPECT_TRUE(!atlas && panel);
    Push("ReleaseUI");
    EXPECT_FALSE(panel);

    App().dataPath = folder / "app";  // which has no lists
    Push("LoadAllUI");
    Push("Unload");
    // One more than the four awaited above: the push without lists adds a single line.
    EXPECT_EQ(Count("UI:"), 5);
    EXPECT_EQ(Count("GC:"), 1);
}

TEST_F(AssetDemoTest, OnlyTheNewestModelIsReleased) {
    Open("AssetMemory");
    Push("LoadArm");
    ASSERT_TRUE(Logs("资源:Demos/", 2));
    const Ref<Asset> sloop = Watch("Demos/Sloop"), brig = Watch("Demos/Brig");
    Push("ReleaseArm");
    // The first push released the Brig. The second must not go on to the older Sloop, whose asset
    // and copy both stay.
    Push("ReleaseArm");
    EXPECT_TRUE(sloop && SceneObject::Find("/Sloop (copy)"));
    // False only if both are gone, the asset and its copy.
    EXPECT_FALSE(brig || SceneObject::Find("/Brig (copy)"));

    Push("Load_asset");
    ASSERT_TRUE(Logs("资源加载=Demos/Atoll："));
    const Ref<Asset> cay = Watch("Demos/Cay"), atoll = Watch("Demos/Atoll");
    // With the copies destroyed beforehand, the handles show what the demo's loads alone keep:
    // after the button Cay is still held, and Atoll, the newest, is freed.
    Destroy(Named("/Cay (copy)"));
    Destroy(Named("/Atoll (copy)"));
    Push("UnLoad_asset");
    EXPECT_TRUE(cay);
    EXPECT_FALSE(atoll);
}

TEST_F(AssetDemoTest, AnotherKindOfAssetEndsTheLoadsInTurn) {
    Open("AssetMemory");
    // The atlas in the middle is of another kind than its neighbours, so one load comes before the
    // failure and one would come after it.
    Named("Test").Require<TestAssetMemory>().assetName = {"Demos/Cay", "Demos/Icons", "Demos/Atoll"};
    Push("Load_asset");
    ASSERT_TRUE(Logs("cannot be cast"));
    Step(5);
    // Exactly one exception, and it names the atlas.
    EXPECT_THAT(log.Take(LogType::Exception), testing::ElementsAre(testing::HasSubstr("Demos/Icons")));
    // Only the first load logged its time; five frames later the third has still not done so.
    EXPECT_EQ(Count("资源加载="), 1);
}

TEST_F(AssetDemoTest, TheVideoIsReleasedOnlyThroughAnAddedPlayer) {
    Open("AssetMemory");
    auto& video = Named("/Video").Require<VideoPlayer>();
    // Set by hand, so that its disappearance shows when the release really acts: not on the first
    // push, but on the one after the player was added.
    video.targetTexture = RenderTexture::Temporary({.width = 4, .height = 4});
    Push("ReleaseVideo");
    EXPECT_TRUE(video.targetTexture);
    Push("PlayeVideo");
    Push("ReleaseVideo");
    EXPECT_FALSE(video.targetTexture);
}

TEST_F(AssetDemoTest, SpaceFiresTheShot) {
    Open("AssetMemory");
    Press("Space");
    // Checked at two moments: at 1 the bullet is in the air, above y = 1, with no end logged; by
    // 2.1 it lies at (0, 0, 20) and the end is logged once.
    Run(1);
    EXPECT_GT(PlaceOf("Bullet_1_6").y, 1);
    EXPECT_EQ(Count("结束"), 0);
    Run(1.1);
    EXPECT_THAT(PlaceOf("Bullet_1_6"), IsAt(Vector3(0, 0, 20)));
    EXPECT_EQ(Count("结束"), 1);
}

using AssetDemoThreadsTest = AssetDemoTest;

TEST_F(AssetDemoThreadsTest, TheFloodComesFromAWorkerAndItsEndFromTheMainThread) {
    // The count and the last message are plain variables written on the worker's side, so they are
    // read only after the main thread has logged the finish. The flag is atomic because the
    // listener can be called on either thread.
    int workerLines = 0;
    std::string last;
    std::atomic<bool> finished = false;
    const LogListener listener([&, mainThread = std::this_thread::get_id()](const LogEntry& entry) {
        if (std::this_thread::get_id() == mainThread) {
            finished = Contains(entry.message, "finish");
        } else {
            ++workerLines;
            last = entry.message;
        }
    });
    Spawn<TestAssetMemory>().TestAsync();
    ASSERT_TRUE(StepUntil([&] { return finished.load(); }));
    // The lines are numbered from 0, so 200,000 of them end with 199999.
    EXPECT_EQ(workerLines, 200'000);
    EXPECT_THAT(last, testing::HasSubstr("-> 199999"));
}

}  // namespace
}  // namespace tarn
