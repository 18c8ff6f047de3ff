/*
 * Runs scene loads and unloads as coroutines that span frames. A key passes from _loadingScene to
 * preLoadSceneDic, later through _hidingScene and out, and CanChange refuses one that is in
 * transit. LoadScene and UnLoadScene start a task for one scene, while LoadAll awaits Load for one
 * scene after another.
 */
#include "tools/editors/scene_switcher/change_scene.h"

#include "engine/assets/asset_packages.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/input/input.h"

namespace tarn::ChangeScene {

void ChangeScene::OnFrame() {
    if (Input::WasPressed(Key::S)) {
        selectSceneIndex = 0;
        StartTask(LoadAll());
    }
    if (Input::WasPressed(Key::Space)) {
        sw.Restart();
        // With eight names, 7 wraps round to 0.
        selectSceneIndex = (selectSceneIndex + 1) % sceneNames.size();
        Log::Error(" time : {} ", sw.Milliseconds());
    }
}

void ChangeScene::LoadScene(int index) {
    if (!CanChange(index)) return;
    const std::string key = sceneNames[index];
    if (preLoadSceneDic.contains(key)) return Log::Error("场景已经加载完成 。 。 。");

    Log::Info("start load scene index : {} name: {}", index, key);
    StartTask(Load(key));
}

void ChangeScene::UnLoadScene(int index) {
    if (!CanChange(index)) return;
    // extract takes the entry out at once, so a scene on its way out no longer counts as loaded;
    // the node keeps its key and scene for the call below.
    const auto loaded = preLoadSceneDic.extract(sceneNames[index]);
    if (!loaded) return Log::Error("场景已经卸载完成 。 。 。");

    Log::Info("start unload scene index : {} name: {}", index, loaded.key());
    StartTask(Unload(loaded.key(), loaded.mapped()));
}

bool ChangeScene::CanChange(int index) const {
    // The range comes first, because the later branches index sceneNames.
    if (index < 0 || index >= std::ssize(sceneNames)) {
        Log::Error("index out of index : {}", index);
    } else if (_loadingScene.contains(sceneNames[index])) {
        Log::Error("正在加载中 . . . ");
    } else if (_hidingScene.contains(sceneNames[index])) {
        Log::Error("场景正在卸载中 。 。 。");
    } else {
        return true;
    }
    return false;
}

// The key is taken by value, since the coroutine can run on after the caller's string is gone.
Task ChangeScene::Load(std::string key) {
    _loadingScene.insert(key);
    sw.Restart();
    const AssetHandle load = AssetPackages::LoadScene(key, SceneMode::Additive);
    co_await load;

    // A failure has been logged by the package system, and leaves the key free for another try.
    if (const Ref<Scene> scene = load->GetScene()) {
        Log::Error(" scene complete : {} time : {} ", scene->Name(), sw.Milliseconds());
        preLoadSceneDic[key] = scene;
    }
    _loadingScene.erase(key);
    // Holds the task open for one more frame, which puts a frame between the scenes of LoadAll.
    co_await NextFrame();
}

Task ChangeScene::LoadAll() {
    for (const char* key : sceneNames) {
        // Checked afresh for each scene, because LoadScene and UnLoadScene can run during the
        // earlier waits.
        if (preLoadSceneDic.contains(key) || _loadingScene.contains(key) || _hidingScene.contains(key))
            continue;
        Task loading = Load(key);
        co_await std::move(loading);
    }
}

Task ChangeScene::Unload(std::string key, Ref<Scene> scene) {
    _hidingScene.insert(key);
    sw.Restart();
    // Taken before the unload, after which the scene may no longer be there to ask.
    const std::string name = scene ? scene->Name() : key;
    const auto unloading = AssetPackages::UnloadScene(scene);
    co_await unloading;

    Log::Error(" scene complete : {} time : {} ", name, sw.Milliseconds());
    _hidingScene.erase(key);
}

}  // namespace tarn::ChangeScene
