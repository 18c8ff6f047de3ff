#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layout_rect.h"

namespace tarn {

class Scene;
class TypeInfo;
class Value;

// A named node of a scene, with a transform and components.
class SceneObject final : public SceneEntity {
public:
    ~SceneObject() override;

    // Below `parent`, or as a root of the active scene. CreateUi gives it a LayoutRect.
    static SceneObject& Create(std::string name, Ref<Transform> parent = {});
    static SceneObject& CreateUi(std::string name, Ref<Transform> parent = {});
    // The first active object whose path ends in `path`; with a leading "/" it must be the whole path.
    static Ref<SceneObject> Find(std::string_view path);

    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // From 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool IsSwitchedOn() const { return switchedOn_; }
    // Itself and all its ancestors, in a loaded scene.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    Scene& GetScene() const;
    // Makes its whole tree outlive the loading and unloading of scenes.
    void KeepAcrossLoads();

    // On an active object the component has woken by the time this returns. A LayoutRect takes the plain
    // transform's place, handles included.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T())));
    }
    Component& AddComponent(const TypeInfo& type);
    template <class T>
    T& GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    using SceneEntity::GetComponent;
    Ref<Component> GetComponent(const TypeInfo& type) const;
    // The transform comes first. Copy the list before a walk that may change it.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls the described one-parameter method of that name on each component that has one.
    // False when none has.
    bool CallByName(std::string_view method, const Value& argument);

    // Keeps something alive for as long as this object, or an instance made from it or from below it, is:
    // the templates that its fields point into.
    void Retain(std::shared_ptr<const void> dependency);
    const std::vector<std::shared_ptr<const void>>& Retained() const { return retained_; }

private:
    friend class Component;
    friend class LayoutRect;
    friend class Scene;
    friend class SceneEntity;
    friend class Transform;
    friend class World;

    SceneObject(std::string name, std::unique_ptr<Transform> transform);
    Component& Attach(std::unique_ptr<Component> component);
    Component& ReplaceTransform(std::unique_ptr<Component> replacement);
    void RefreshActive();
    void MarkActive(bool parentActive, std::vector<Component*>& affected);
    void Notify(void (Component::*notice)());
    void CollectTree(std::vector<SceneObject*>& objects);

    std::string name_, tag_;
    Transform* transform_;
    Scene* scene_ = nullptr;  // kept for roots only
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::shared_ptr<const void>> retained_;
    size_t worldIndex_ = 0;
    int layer_ = 0;
    bool switchedOn_ = true, active_ = false, dying_ = false;
};

}  // namespace tarn
