#pragma once

#include <map>
#include <set>
#include <string>

#include "core/registry/markers.h"
#include "engine/assets/asset_packages.h"
#include "engine/base/task.h"

namespace tarn::TFW {

// Scenes by key. A name is wanted from its load until its unload is asked for; a second load of a wanted
// name is ignored, and a scene that arrives unwanted is unloaded at once.
class ISceneComponent : public IComponent {
public:
    using Loaded = ActionOf<Ref<Scene>>;

    virtual void LoadScene(const std::string& name, Action a) = 0;
    virtual void LoadSceneWithAdd(const std::string& sceneName, Loaded callback) = 0;
    virtual void LoadSceneWithSingle(const std::string& sceneName, Loaded callback) = 0;
    virtual void UnLoadScene(const std::string& name, Action a) = 0;

    // Whether its load has finished.
    virtual bool ContainScene(const std::string& name) = 0;
    virtual bool ContainScene(const std::string& sceneName, Ref<Scene>& scene) = 0;
    virtual Ref<Scene> GetScene(const std::string& name) = 0;
};

// Its tasks run on the UI root, which outlives scene changes. A failed load is kept like any other, with an
// empty scene.
class SceneComponent final : public Object, public ISceneComponent {
public:
    void LoadScene(const std::string& name, Action a) override;
    void LoadSceneWithAdd(const std::string& sceneName, Loaded callback) override;
    void LoadSceneWithSingle(const std::string& sceneName, Loaded callback) override;
    void UnLoadScene(const std::string& name, Action a) override;
    bool ContainScene(const std::string& name) override;
    bool ContainScene(const std::string& sceneName, Ref<Scene>& scene) override;
    Ref<Scene> GetScene(const std::string& name) override;

    // Calls back at once for a loaded scene. The callback of a new load is made only if the name is wanted.
    void AsyncLoadScene(const std::string& sceneName, Loaded callback, SceneMode sceneMode);
    // These two neither read nor change what is wanted.
    void LoadScene(const std::string& sceneName, Loaded callback, SceneMode sceneMode);
    void UnLoadScene(const std::string& sceneName, ActionOf<const std::string&> callback);
    bool ContainScene(const std::string& sceneName, AssetHandle& instance);

    // The loads under way, with the callback that waits for each.
    std::map<std::string, Loaded> preLoad;

private:
    // False when the name was wanted already.
    bool Want(const std::string& name);
    // False when the scene is loaded or loading, which has then been dealt with.
    bool BeginLoad(const std::string& sceneName, const Loaded& callback);
    void ForgetReplacedScenes();

    Task LoadTask(std::string sceneName, SceneMode sceneMode);
    Task UnloadTask(std::string name, Action a);

    std::map<std::string, AssetHandle> sceneMap;
    std::set<std::string> loaded;  // the wanted names
};

}  // namespace tarn::TFW
