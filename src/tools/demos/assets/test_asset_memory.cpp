#include "tools/demos/assets/test_asset_memory.h"

#include "core/log/logger.h"
#include "core/sound/video_player_ctr.h"
#include "engine/assets/template.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/job.h"
#include "engine/base/stopwatch.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/render/sprite_atlas.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/input_field.h"
#include "tools/free_memory.h"

namespace tarn {

namespace {

constexpr int kFloodLines = 200'000;

std::vector<std::string> ReadKeyList(std::string_view name) {
    const std::string path = fmt::format("{}/_Test/AssetDemo/{}.txt", App().dataPath, name);
    std::vector<std::string> keys = SplitLines(Files::Exists(path) ? Files::ReadText(path) : "");
    std::erase(keys, "");
    Logger::LogError(fmt::format("读取成功：{}", name));
    return keys;
}

// Asks for every key of a list, and logs how long the asking took. A load that fails never arrives.
template <class T>
void RequestAll(std::string_view list, ActionOf<std::shared_ptr<T>> arrived) {
    const std::vector<std::string> keys = ReadKeyList(list);
    const Stopwatch watch;
    for (const std::string& key : keys) {
        const AssetHandle load = AssetPackages::Load<T>(key);
        load->WhenDone([arrived, done = load.get()] {
            if (done->Succeeded()) arrived(done->GetAsset<T>());
        });
    }
    Logger::LogError(fmt::format("{}:{}", list, watch.Milliseconds()));
}

template <class T>
void ReleaseAll(std::vector<std::shared_ptr<T>>& assets) {
    for (const auto& asset : assets) AssetPackages::ReleaseResult(asset.get());
    assets.clear();
}

}  // namespace

void TestAssetMemory::OpenUI() {
    name_ui = input->GetText();
    StartTask(Open(name_ui));
}

Task TestAssetMemory::Open(std::string key) {
    const Stopwatch watch;
    const AssetHandle load = AssetPackages::Load<Template>(key);
    co_await load;
    const auto loaded = load->GetAsset<Template>();
    if (!loaded) co_return;
    obj_asset = loaded.get();
    obj = Instantiate(*loaded, GetTransform());
    Logger::LogError(fmt::format("{}：UI加载时间={}", key, watch.Milliseconds()));
}

void TestAssetMemory::CloseUI() {
    Destroy(std::exchange(obj, {}));
    AssetPackages::ReleaseResult(std::exchange(obj_asset, {}).Get());
}

void TestAssetMemory::LoadAllAtlas() {
    RequestAll<SpriteAtlas>(
        "Atlas", {this, [this](std::shared_ptr<SpriteAtlas> atlas) { atlasList.push_back(atlas); }});
}

void TestAssetMemory::ReleaseAtlas() {
    Logger::LogError("图集释放");
    ReleaseAll(atlasList);
}

void TestAssetMemory::LoadAllUI() {
    const auto keep = [this](std::shared_ptr<Template> loaded) {
        Logger::LogError("UI:" + loaded->ToString());
        uiList.push_back(loaded);
    };
    RequestAll<Template>("UI", {this, keep});
}

void TestAssetMemory::ReleaseUI() {
    Logger::LogError("UI释放");
    ReleaseAll(uiList);
}

void TestAssetMemory::PlayeVideo() {
    obj_video->AddComponent<VideoPlayerCtr>();
}

void TestAssetMemory::ReleaseVideo() {
    if (const auto player = obj_video->GetComponent<VideoPlayerCtr>()) player->Release();
}

void TestAssetMemory::LoadArm() {
    for (const std::string& key : name_asset) StartTask(LoadOneArm(key));
}

Task TestAssetMemory::LoadOneArm(std::string key) {
    const Stopwatch watch;
    const AssetHandle load = AssetPackages::Load<Template>(key);
    co_await load;
    const auto loaded = load->GetAsset<Template>();
    if (!loaded) co_return;
    Logger::LogError(fmt::format("资源:{}={}", key, watch.Milliseconds()));
    obj_asset = loaded.get();
    obj = Instantiate(*loaded);
}

Task TestAssetMemory::LoadInTurn() {
    const std::vector<std::string> keys = assetName;
    for (const std::string& key : keys) {
        const Stopwatch watch;
        const AssetHandle load = AssetPackages::Load(key);
        co_await load;
        aoh = load;
        obj_asset = load->GetAsset().get();
        const auto* loaded = dynamic_cast<const Template*>(obj_asset.Get());
        if (!loaded) throw Error("The asset \"{}\" cannot be cast to a template", key);
        Instantiate(*loaded);
        Logger::LogError(fmt::format("资源加载={}：{}", key, watch.Milliseconds()));
    }
}

void TestAssetMemory::Unload() {
    const Stopwatch watch;
    FreeUnusedMemory();
    Logger::LogError(fmt::format("GC:{}", watch.Milliseconds()));
}

void TestAssetMemory::TestAsync() {
    const auto flood = RunJob([] {
        for (int line = 0; line < kFloodLines; ++line) Logger::LogError(line);
        return kFloodLines;
    });
    flood->WhenDone([] { Logger::LogError("finish"); });
}

void TestAssetMemory::OnFrame() {
    if (!Input::WasPressed(Key::Space)) return;
    SceneObject& bullet = Required(SceneObject::Find("Bullet_1_6"), "The object \"Bullet_1_6\"");
    Tweens::FollowPath(bullet.GetTransform(), {{0, 5, 5}, {0, 0, 20}}, 2, 0.01f).WhenDone([] {
        Logger::LogError("结束");
    });
}

}  // namespace tarn
