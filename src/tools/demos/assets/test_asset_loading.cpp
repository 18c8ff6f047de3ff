#include "tools/demos/assets/test_asset_loading.h"

#include "core/log/logger.h"
#include "engine/assets/asset_packages.h"
#include "engine/assets/template.h"
#include "engine/base/stopwatch.h"
#include "engine/input/input.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/graphics/image.h"
#include "tools/free_memory.h"

namespace tarn {

void TestAssetLoading::Click1() {
    Instantiate(Required(obj_1, "obj_1"), trans_ui);
}

void TestAssetLoading::Click2() {
    Instantiate(Required(obj_2, "obj_2"), trans_ui);
}

void TestAssetLoading::OnFrame() {
    if (Input::WasPressed(Key::Escape)) FreeUnusedMemory();
    if (Input::WasPressed(Key::Q)) StartTask(InstantiateByKey());
    if (Input::WasPressed(Key::W)) StartTask(LoadAndInstantiate());
    if (Input::WasPressed(Key::A)) StartTask(LoadAtlas());
    if (Input::WasPressed(Key::B)) StartTask(LoadWorldMap());
    if (Input::WasPressed(Key::Return)) StartTask(ShowSprite());  // the keypad's too
}

Task TestAssetLoading::InstantiateByKey() {
    const Stopwatch watch;
    const AssetHandle load = AssetPackages::Instantiate(name, trans_ui);
    co_await load;
    if (load->Succeeded()) Logger::LogError(fmt::format("{}：UI加载时间={}", name, watch.Milliseconds()));
}

Task TestAssetLoading::LoadAndInstantiate() {
    const Stopwatch watch;
    const AssetHandle load = AssetPackages::Load<Template>(name);
    co_await load;
    if (!load->Succeeded()) co_return;
    Logger::LogError(fmt::format("{}：UI加载时间={}", name, watch.Milliseconds()));
    Instantiate(*load->GetAsset<Template>(), trans_ui);
    AssetPackages::Release(load);
}

Task TestAssetLoading::LoadAtlas() {
    const Stopwatch watch;
    const AssetHandle load = AssetPackages::Load<SpriteAtlas>(atlasName);
    co_await load;
    Logger::LogError(fmt::format("{}：图集加载时间={}", atlasName, watch.Milliseconds()));
}

Task TestAssetLoading::LoadWorldMap() {
    const Stopwatch watch;
    const AssetHandle load = AssetPackages::LoadScene("WorldMap", SceneMode::Additive);
    while (!load->IsDone()) {
        Log::Error("{}", load->Progress());
        co_await NextFrame();
    }
    Logger::LogError(fmt::format("{}：场景加载时间={}", load->Key(), watch.Milliseconds()));
}

Task TestAssetLoading::ShowSprite() {
    const Stopwatch watch;
    const AssetHandle load = AssetPackages::Load<SpriteAtlas>(atlasName);
    co_await load;
    Logger::LogError(fmt::format("{}：图片加载时间={}", spriteName, watch.Milliseconds()));
    if (const auto atlas = load->GetAsset<SpriteAtlas>()) image->SetSprite(atlas->GetSprite(spriteName));
}

}  // namespace tarn
