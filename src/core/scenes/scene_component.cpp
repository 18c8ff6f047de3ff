/*
 * Loads and unloads scenes by name and keeps their handles in sceneMap once a load has finished.
 * The set named loaded holds the wanted names, and preLoad the callback of each load under way.
 * The interface's loads pass through Want; those with a scene callback go on to BeginLoad and a
 * task, which checks on arrival whether the name is still wanted. Lookups go through ContainScene,
 * which first drops scenes that are gone.
 */
#include "core/scenes/scene_component.h"

#include "core/log/logger.h"
#include "core/ui/ui_root.h"

namespace tarn::TFW {

void SceneComponent::LoadScene(const std::string& name, Action a) {
    if (!Want(name)) return;
    const AssetHandle instance = AssetPackages::LoadScene(name, SceneMode::Additive);
    instance->WhenDone({this, [=, this] {
                            sceneMap[name] = instance;
                            // An UnLoadScene during the load has removed the name; the scene is
                            // then unloaded and the caller's action is not called.
                            loaded.contains(name) ? a() : UnLoadScene(name, Action());
                        }});
}

void SceneComponent::LoadSceneWithAdd(const std::string& sceneName, Loaded callback) {
    if (Want(sceneName)) AsyncLoadScene(sceneName, std::move(callback), SceneMode::Additive);
}

void SceneComponent::LoadSceneWithSingle(const std::string& sceneName, Loaded callback) {
    if (Want(sceneName)) AsyncLoadScene(sceneName, std::move(callback), SceneMode::Single);
}

void SceneComponent::AsyncLoadScene(const std::string& sceneName, Loaded callback, SceneMode sceneMode) {
    UIRoot& host = *UIRoot::Instance;
    if (BeginLoad(sceneName, callback)) host.StartTask(LoadTask(sceneName, sceneMode));
}

void SceneComponent::LoadScene(const std::string& sceneName, Loaded callback, SceneMode sceneMode) {
    if (!BeginLoad(sceneName, callback)) return;
    const AssetHandle instance = AssetPackages::LoadScene(sceneName, sceneMode);
    instance->WhenDone({this, [=, this] {
                            sceneMap[sceneName] = instance;
                            // The scene is stored and its entry taken out of preLoad first, so a
                            // callback that asks for the same scene finds it loaded.
                            if (const auto pending = preLoad.extract(sceneName))
                                pending.mapped()(instance->GetScene());
                        }});
}

void SceneComponent::UnLoadScene(const std::string& name, Action a) {
    // Comes first because a scene still loading is not in sceneMap yet: the arriving load finds
    // the name missing and unloads the scene.
    loaded.erase(name);
    if (ContainScene(name)) UIRoot::Instance->StartTask(UnloadTask(name, std::move(a)));
}

void SceneComponent::UnLoadScene(const std::string& sceneName, ActionOf<const std::string&> callback) {
    if (!ContainScene(sceneName))
        return Logger::Log(LogColor::red, "scene unload : " + sceneName + " is not loaded");
    AssetPackages::UnloadScene(GetScene(sceneName))->WhenDone({this, [=, this] {
                                                                   sceneMap.erase(sceneName);
                                                                   callback(sceneName);
                                                               }});
}

bool SceneComponent::ContainScene(const std::string& name) {
    ForgetReplacedScenes();
    return sceneMap.contains(name);
}

// True can come with an empty scene, as after a failed load.
bool SceneComponent::ContainScene(const std::string& sceneName, Ref<Scene>& scene) {
    scene = GetScene(sceneName);
    return ContainScene(sceneName);
}

bool SceneComponent::ContainScene(const std::string& sceneName, AssetHandle& instance) {
    instance = ContainScene(sceneName) ? sceneMap[sceneName] : nullptr;
    return instance != nullptr;
}

Ref<Scene> SceneComponent::GetScene(const std::string& name) {
    return ContainScene(name) ? sceneMap[name]->GetScene() : nullptr;
}

bool SceneComponent::Want(const std::string& name) {
    ForgetReplacedScenes();
    // For "town", the first call inserts the name and gives true; a second gives false until an
    // unload or a replacement removes it.
    return loaded.insert(name).second;
}

bool SceneComponent::BeginLoad(const std::string& sceneName, const Loaded& callback) {
    if (ContainScene(sceneName)) {
        callback(GetScene(sceneName));
        return false;
    }
    // The first callback is kept: a second request during the load gets false and a log line, and
    // its callback is dropped.
    const bool isNew = preLoad.try_emplace(sceneName, callback).second;
    if (!isNew) Logger::Log(LogColor::red, "scene name : " + sceneName + " is already loaded!");
    return isNew;
}

// A single load unloads the other scenes behind our back; they must not count as loaded or wanted.
void SceneComponent::ForgetReplacedScenes() {
    std::erase_if(sceneMap, [this](const auto& entry) {
        const auto& [name, instance] = entry;
        // A handle that succeeded but has no scene any more belongs to a scene that is gone; a
        // failed load did not succeed and stays.
        const bool isGone = instance->Succeeded() && !instance->GetScene();
        if (isGone) loaded.erase(name);
        return isGone;
    });
}

Task SceneComponent::LoadTask(std::string sceneName, SceneMode sceneMode) {
    // Becomes empty if the component is destroyed during the waits, so members are touched only
    // after the check.
    const Ref<SceneComponent> self = this;
    const AssetHandle instance = AssetPackages::LoadScene(sceneName, sceneMode);
    co_await EndOfFrame();
    co_await instance;
    if (!self) co_return;

    sceneMap[sceneName] = instance;
    if (const auto pending = preLoad.extract(sceneName)) {
        loaded.contains(sceneName) ? pending.mapped()(instance->GetScene())
                                   : UnLoadScene(sceneName, Action());
    }
}

Task SceneComponent::UnloadTask(std::string name, Action a) {
    const Ref<SceneComponent> self = this;
    const Ref<Scene> scene = GetScene(name);
    if (!scene || !scene->IsLoaded()) co_return;

    const auto unloading = AssetPackages::UnloadScene(scene);
    co_await EndOfFrame();
    co_await unloading;
    // Drops the entry of the unloaded scene, which this task does not erase itself. The action
    // runs even if the component is gone.
    if (self) ForgetReplacedScenes();
    a();
}

}  // namespace tarn::TFW
