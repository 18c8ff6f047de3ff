/*
 * Loads and instantiates assets for callers that wait on a callback. The Async methods start tasks
 * on GameMain, while LoadAsset hooks onto the handle directly; both kinds of package load end in
 * Deliver, which settles who keeps the handle.
 */
#include "core/assets/asset_loader_component.h"

#include "core/assets/load_history.h"
#include "core/registry/game_main.h"
#include "engine/assets/builtin_resources.h"
#include "engine/scene/scene_object.h"

namespace tarn {
namespace {

using Loaded = ILoadAsssetComponent::Loaded;

// A callback that throws is logged here, so that the handle is not left counted for ever.
void Deliver(const AssetHandle& handle, const Loaded& action, bool release) {
    Guarded([&] { action(handle->Result()); });
    // The callback has run by now, so it saw the result while the handle was still held.
    if (release) {
        AssetPackages::Release(handle);
    } else {
        SharedHistory().Add(handle->Key(), handle);
    }
}

// The tasks take their arguments by value, because they outlive the call that started them and
// references could dangle after the first wait.
Task InstantiateTask(std::string name, Ref<Transform> parent, ActionOf<Ref<SceneObject>> action) {
    co_await EndOfFrame();
    const AssetHandle handle = AssetPackages::Instantiate(name, parent);
    co_await handle;
    // Added before the callback, so that the callback can already find or release the instance by
    // name.
    SharedHistory().Add(name, handle);
    action(handle->Instance());
}

Task LoadTask(std::string name, Loaded action, bool release) {
    co_await EndOfFrame();
    const AssetHandle handle = AssetPackages::Load(name);
    co_await handle;
    Deliver(handle, action, release);
}

Task LoadBuiltinTask(std::string path, Loaded action) {
    co_await NextFrame();
    action(BuiltinResources::Get(path));
}

}  // namespace

void AssetLoaderComponent::InstantiateAsync(const std::string& name, Ref<Transform> paren,
                                            ActionOf<Ref<SceneObject>> action) {
    GameMain::Instance()->StartTask(InstantiateTask(name, paren, std::move(action)));
}

void AssetLoaderComponent::LoadAssetAsync(const std::string& name, Loaded action, bool release) {
    GameMain::Instance()->StartTask(LoadTask(name, std::move(action), release));
}

void AssetLoaderComponent::LoadAssetAsync_local(const std::string& name, Loaded action) {
    GameMain::Instance()->StartTask(LoadBuiltinTask(name, std::move(action)));
}

void AssetLoaderComponent::LoadAsset(const std::string& name, Loaded action, bool release) {
    const AssetHandle handle = AssetPackages::Load(name);
    handle->WhenDone([=] { Deliver(handle, action, release); });
}

}  // namespace tarn
