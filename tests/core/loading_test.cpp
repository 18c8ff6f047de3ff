/*
 * Tests how assets, sprites, scenes and pooled objects are loaded, remembered and released. The
 * fixture offers a small set of keyed assets and starts the registry; the tests pass Note() as
 * callback and read the outcomes, in order, from results. Settle steps the engine first, so
 * reading results without it shows what was answered inside the call itself. The shared
 * LoadHistory is inspected to see what outlives a load.
 */
#include "core/assets/asset_cache_loader.h"
#include "core/assets/atlas_requested_system.h"
#include "core/assets/load_history.h"
#include "core/assets/ui_asset_loader_component.h"
#include "core/pools/pool_component.h"
#include "core/pools/reuse_pool_component.h"
#include "core/scenes/scene_component.h"
#include "core_test.h"
#include "engine/reflect/value_traits.h"
#include "engine/render/pixel_texture.h"
#include "engine/render/sprite_atlas.h"
#include "support/keyed_assets.h"

namespace tarn {
namespace {

using namespace testing;

class LoadingTest : public CoreTest {
protected:
    LoadingTest() {
        OfferAssets(
            {{"Tips.txt", "hello"},
             {"Box.template.json", R"({"name": "Box", "transform": {"position": [1, 0, 0]}})"},
             {"Sheet.png", std::string(AsText(PixelTexture(4, 4).EncodePng()))},
             {"Icons.asset.json",
              R"({"type": "SpriteAtlas", "texture": "Sheet", "sprites": {"a": {"rect": [0, 0, 2, 2]}}})"},
             {"Port.scene.json", R"({"objects": [{"name": "Quay"}]})"},
             {"Sea.scene.json", R"({"objects": [{"name": "Wave"}]})"}});
        StartRegistry();
    }

    // A callback that notes what it is given.
    auto Note() {
        // An empty result is noted as "none", so a failed load shows up in the same ordered list
        // as the successful ones.
        return
            [this](const Value& result) { results.push_back(result.IsNone() ? "none" : result.ToString()); };
    }
    std::vector<std::string> Settle() {
        // Loads finish over several steps, and six are enough for those made here. The list is
        // emptied for the next round.
        Step(6);
        return std::exchange(results, {});
    }

    std::vector<std::string> results;
    LoadHistory& history = SharedHistory();
};

TEST_F(LoadingTest, TheReleaseFlagDecidesWhetherAnAssetOutlivesItsCallback) {
    auto& loader = Get<ILoadAsssetComponent>();
    for (const bool release : {true, false}) {
        // A weak pointer watches the asset without keeping it alive, so it expires as soon as
        // nothing else holds it.
        std::weak_ptr<Asset> asset;
        loader.LoadAssetAsync(
            "Tips", [&](const Value& result) { asset = result.GetShared<Asset>(), Note()(result); }, release);
        // The callback must wait for a step, even for an asset that is on offer.
        EXPECT_THAT(results, IsEmpty());
        EXPECT_THAT(Settle(), ElementsAre("Tips"));
        EXPECT_EQ(history.Contains("Tips"), !release);
        EXPECT_EQ(asset.expired(), release);

        // In the pass with release the history holds nothing under this name, and the event must
        // pass without harm. In the other pass it drops the last hold on the asset.
        EventBus().Broadcast(TFW::UnloadAsset, "Tips");
        EXPECT_TRUE(asset.expired());
        EXPECT_THROW(history.Get("Tips"), Error);
    }
}

TEST_F(LoadingTest, AMissingKeyCallsBackEmptyAndAnInstanceGoesWithItsName) {
    auto& loader = Get<ILoadAsssetComponent>();
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    parent.SetPosition({5, 0, 0});
    loader.LoadAssetAsync_local("Nothing", Note());
    loader.LoadAssetAsync("Nothing", Note(), false);
    loader.InstantiateAsync("Box", parent, Note());
    EXPECT_THAT(Settle(), ElementsAre("none", "none", "Box (copy)"));
    EXPECT_TRUE(history.GetResult("Nothing").IsNone());
    // The instance keeps its own position of 1 relative to the parent at 5, so it stands at 6.
    EXPECT_EQ(parent.GetChild(0).Position().x, 6);

    // One event carries a list of names. It covers the key that failed to load as well as the
    // instance, which is gone after the next step.
    EventBus().Broadcast(TFW::UnloadSpriteAtlas, ToValue(std::vector<std::string>{"Nothing", "Box"}));
    Step();
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_TRUE(log.Has("释放:Nothing") && log.Has("释放:Box"));
}

TEST_F(LoadingTest, SpritesAndAtlasRequestsAreServedFromTheHistory) {
    auto& loader = Get<IUILoadAsssetComponent>();
    loader.LoadSprite("Icons", "a", Note());
    loader.LoadSprite("Nothing", "a", Note());
    // Tips exists but is a text, so asking for it as a texture ends like a missing key.
    loader.LoadTexture("Tips", Note());
    EXPECT_THAT(Settle(), ElementsAre("a", "none", "none"));

    Spawn<AtlasRequestedSystem>().SetRequested();
    // Icons is in the history now, so both calls answer before any step. The atlas has no sprite
    // b, which gives "none", while the request receives the atlas itself.
    loader.LoadSprite("Icons", "b", Note());
    Service<AtlasRequests>().Request("Icons", Note());
    EXPECT_THAT(std::exchange(results, {}), ElementsAre("none", "Icons"));

    // With the history empty the same request has to load the atlas again. The two log lines
    // checked below tell the two ways apart.
    history.ReleaseAll();
    Service<AtlasRequests>().Request("Icons", Note());
    EXPECT_THAT(Settle(), ElementsAre("Icons"));
    EXPECT_TRUE(log.Has("图集历史加载:Icons") && log.Has("图集AB加载:Icons") && history.Contains("Icons"));
}

TEST_F(LoadingTest, TheCachedLoaderSharesALoadAndRemembersAFailure) {
    const auto load = [&](const char* key, bool autoUnload) {
        AssetCacheLoader::LoadAsset<TextAsset>(
            key, Note(), [&] { results.push_back("failed"); }, autoUnload);
    };
    load("Tips", true);
    load("Tips", false);
    // Box is on offer as a template, not as a text, so this load fails on its type.
    load("Box", false);
    EXPECT_THAT(Settle(), ElementsAre("Tips", "Tips", "failed"));
    EXPECT_TRUE(log.Has("Load Box failed!"));

    load("Tips", false);
    load("Box", false);
    // The remembered failure of Box answers inside the call, and through the first callback with
    // an empty value instead of the failure callback. Tips still needs a step, which is why it
    // comes second below.
    EXPECT_THAT(results, ElementsAre("none"));
    AssetCacheLoader::LoadAsync("Sheet", Note(), true, true);
    EXPECT_THAT(Settle(), ElementsAre("none", "Tips", "Sheet"));
    EXPECT_TRUE(history.Contains("Sheet") && !history.Contains("Tips"));
}

TEST_F(LoadingTest, AWantedSceneLoadsOnceAndAnUnwantedOneIsUnloadedOnArrival) {
    auto& scenes = Get<TFW::ISceneComponent>();
    scenes.LoadSceneWithAdd("Port", Note());
    scenes.LoadSceneWithAdd("Port", Note());
    scenes.LoadSceneWithAdd("Sea", Note());
    // Sea is still on its way here. Neither its load callback nor this one is called, and no
    // object of the scene remains once it has arrived.
    scenes.UnLoadScene("Sea", [&] { results.push_back("too early"); });
    // Two requests for Port were made, but one callback is heard.
    EXPECT_THAT(Settle(), ElementsAre("Port"));
    EXPECT_TRUE(scenes.ContainScene("Port") && !scenes.ContainScene("Sea") && !SceneObject::Find("Wave"));

    scenes.UnLoadScene("Port", [&] { results.push_back("unloaded"); });
    EXPECT_THAT(Settle(), ElementsAre("unloaded"));
    EXPECT_FALSE(scenes.ContainScene("Port") || scenes.GetScene("Port") || SceneObject::Find("Quay"));
}

TEST_F(LoadingTest, ASceneThatASingleLoadReplacedCanBeLoadedAgain) {
    auto& scenes = Get<TFW::ISceneComponent>();
    // Port comes round again after Sea has replaced it. If it were still taken for loaded, the
    // third pass would load nothing.
    for (const char* name : {"Port", "Sea", "Port"}) {
        scenes.LoadSceneWithSingle(name, Note());
        EXPECT_THAT(Settle(), ElementsAre(name));
    }
    EXPECT_FALSE(scenes.ContainScene("Sea"));
}

TEST_F(LoadingTest, TheReusePoolHandsOutWhatIsNotInUse) {
    auto& pools = Get<IReusePoolComponent>();
    // With nothing free, Get gives an empty reference, which reads as an empty string.
    const auto get = [&] { return Value(pools.Get(ReusePoolType::SceneObject, "n")).ToString(); };
    SceneObject& busy = SceneObject::Create("busy");
    pools.Add(ReusePoolType::SceneObject, "n", busy, true);
    pools.Add(ReusePoolType::SceneObject, "n", SceneObject::Create("free"), false);
    pools.Add(ReusePoolType::UI, "n", busy, false);
    EXPECT_EQ(get(), "free");
    // Handing out "free" has marked it as in use, and "busy" was added as in use, so nothing is
    // left.
    EXPECT_EQ(get(), "");
    EXPECT_FALSE(pools.Get(ReusePoolType::UI, "n"));
    // Marking the object as unused is what lets the next Get return it.
    pools.Useing(ReusePoolType::SceneObject, busy, false);
    EXPECT_EQ(get(), "busy");
}

TEST_F(LoadingTest, ARegisteredPoolComponentHearsTheAssetEventsInAnyLetterCase) {
    const Ref<SceneObject> ship = SceneObject::Create("Ship");
    const auto pools = std::make_shared<PoolComponent>();
    // The pool component isn't registered yet, so it must not know this asset later.
    EventBus().Broadcast(TFW::AssetLoaded, "Early", ship);
    GameMain::Instance()->RegisterComponent<IPoolComponent>(pools);
    EventBus().Broadcast(TFW::AssetLoaded, "Ship", ship);
    // Names are kept in lower case, as the log line below shows, and "SHIP" finds what was
    // announced as "Ship".
    EXPECT_TRUE(pools->Contain(PoolType::Prefab, "SHIP") && !pools->Contain(PoolType::Prefab, "Early"));
    EXPECT_TRUE(log.Has("!!!PrefabPool = ship contain = True"));

    pools->Release(PoolType::Prefab, "ship");
    Step();
    // The reference turns empty when its object is destroyed, so releasing the entry has destroyed
    // the pooled object too.
    EXPECT_FALSE(ship);
}

}  // namespace
}  // namespace tarn
