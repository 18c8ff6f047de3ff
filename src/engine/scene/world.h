#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace tarn {

// Owns every scene, object and component of the run, and frees destroyed ones at the end of the frame.
// Main thread only.
class World {
public:
    World();
    ~World();

    // A scene to be filled and then loaded.
    Scene& CreateScene(std::string name);
    // Wakes its objects. Single first unloads every other scene and makes this the active one.
    void Load(Scene& scene, SceneMode mode);
    void Unload(Scene& scene);

    // Where new root objects go.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { activeScene_ = scene; }
    // The loaded scenes in the order of their loading, after that of the objects kept across loads.
    std::vector<Ref<Scene>> LoadedScenes() const;
    Scene& KeptScene() { return *kept_; }
    // Never loaded: the home of templates, and of instances until they are complete.
    Scene& Backstage() { return *backstage_; }

    // Every T on an active object, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        for (const Ref<Scene>& scene : LoadedScenes()) {
            for (Transform* root : scene->Roots()) {
                for (const Ref<T>& component : root->GetComponentsBelow<T>()) found.push_back(component);
            }
        }
        return found;
    }

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    // Destroys every object, as the run's end does.
    void Clear();

    size_t ObjectCount() const { return objects_.size(); }

private:
    friend class Scene;
    friend class SceneObject;
    friend void Destroy(Ref<SceneEntity>, float);
    friend void DestroyAtOnce(Ref<SceneEntity>);

    struct Doomed {
        Ref<SceneEntity> entity;
        double time;
    };

    SceneObject& CreateObject(std::string name, std::unique_ptr<Transform> transform, Ref<Transform> parent,
                              Scene& scene);
    void DestroyNow(SceneEntity& entity);
    void DestroyObject(SceneObject& root);
    void DestroyComponent(Component& component);
    void DestroyRoots(Scene& scene);
    void Bury(SceneObject& object);
    void EndFrame();
    template <class Notice>
    void NotifyAll(Notice notice);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* kept_;
    Scene* backstage_;
    Ref<Scene> activeScene_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<Object>> graveyard_;
};

World& GetWorld();

}  // namespace tarn
