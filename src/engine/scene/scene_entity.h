#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace tarn {

class Component;
class LayoutRect;
class SceneObject;
class Transform;

// What scene objects and components have in common: the scene owns them, and each leads to one object, its
// transform and its components. Hold one with a Ref. Main thread only.
class SceneEntity : public Object {
public:
    SceneEntity(const SceneEntity&) = delete;
    SceneEntity& operator=(const SceneEntity&) = delete;

    // A component's object, or the object itself. Not yet there in a component's constructor.
    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    // The transform of a UI object; an error naming the object when it has a plain one.
    LayoutRect& GetLayoutRect() const;

    const std::string& Name() const;
    // "Root/Child/Name"
    std::string Path() const;
    std::string ToString() const override { return Name(); }

    // The object at a path below this one. FindChild gives an empty handle where Child throws an error
    // naming the path.
    Ref<SceneObject> FindChild(std::string_view path) const;
    SceneObject& Child(std::string_view path) const;

    // T is a component or an interface that components implement.
    template <class T>
    Ref<T> GetComponent() const {
        return dynamic_cast<T*>(First(&Is<T>, Reach::Self));
    }
    // An error naming object and type when there is none.
    template <class T>
    T& Require() const {
        Component* found = First(&Is<T>, Reach::Self);
        if (!found) ThrowMissing(typeid(T));
        return dynamic_cast<T&>(*found);
    }
    // These begin with the object itself.
    template <class T>
    Ref<T> GetComponentAbove() const {
        return dynamic_cast<T*>(First(&Is<T>, Reach::Parents));
    }
    template <class T>
    Ref<T> GetComponentBelow(bool includeInactive = false) const {
        return dynamic_cast<T*>(First(&Is<T>, includeInactive ? Reach::AllChildren : Reach::ActiveChildren));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return AllOf<T>(Reach::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsBelow(bool includeInactive = false) const {
        return AllOf<T>(includeInactive ? Reach::AllChildren : Reach::ActiveChildren);
    }

protected:
    SceneEntity() = default;

private:
    friend class SceneObject;
    friend class World;
    enum class Reach { Self, Parents, ActiveChildren, AllChildren };
    using Matcher = bool (*)(const Component*);

    template <class T, class C = Component>
    static bool Is(const C* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    }

    template <class T, class C = Component>
    std::vector<Ref<T>> AllOf(Reach reach) const {
        std::vector<Ref<T>> result;
        for (C* component : All(&Is<T>, reach)) result.emplace_back(dynamic_cast<T*>(component));
        return result;
    }

    template <class Visit>
    void Search(Reach reach, Visit visit) const;
    Component* First(Matcher matches, Reach reach) const;
    std::vector<Component*> All(Matcher matches, Reach reach) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    SceneObject* owner_ = nullptr;
};

// Destroys an object with everything below it, or one component, at the end of the frame in which
// `delay` seconds of scaled time are over. An empty handle is ignored.
void Destroy(Ref<SceneEntity> entity, float delay = 0);
// The same before it returns. The memory still lasts until the end of the frame.
void DestroyAtOnce(Ref<SceneEntity> entity);

}  // namespace tarn
