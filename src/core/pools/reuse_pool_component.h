/*
 * Keeps scene objects under names so that they can be used again. Objects enter through the
 * component's Add with a flag for being in use, Get hands out a free one and marks it, and Useing
 * with false frees it for a later Get. The component chooses the pool by type; the pool keeps the
 * objects and the flags.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/markers.h"
#include "engine/scene/scene_object.h"

namespace tarn {

enum class ReusePoolType { SceneObject, UI };

class IReusePool {
public:
    virtual ~IReusePool() = default;
    // Leaves the in-use flag alone; the component sets it right after.
    virtual void Add(const std::string& name, SceneObject& t) = 0;
    // The first of that name that is not in use, which it then is; empty when there is none.
    virtual Ref<SceneObject> Get(const std::string& name) = 0;
    virtual void Useing(const SceneObject& t, bool isUseing) = 0;
};

class SceneObjectPool final : public IReusePool {
public:
    void Add(const std::string& name, SceneObject& t) override { abMap[name].emplace_back(t); }
    Ref<SceneObject> Get(const std::string& name) override;
    void Useing(const SceneObject& t, bool useing) override { isUseingMap[t.GetInstanceId()] = useing; }

private:
    // In order of adding, which is also the order in which Get searches.
    std::map<std::string, std::vector<Ref<SceneObject>>> abMap;
    // By instance ID, so an object added under two names has one flag and cannot be handed out
    // under both at once.
    std::map<int, bool> isUseingMap;
};

class IReusePoolComponent : public TFW::IComponent {
public:
    virtual void Add(ReusePoolType poolType, const std::string& name, SceneObject& t, bool useing) = 0;
    virtual Ref<SceneObject> Get(ReusePoolType poolType, const std::string& name) = 0;
    virtual void Useing(ReusePoolType poolType, const SceneObject& t, bool useing) = 0;
};

// Hands out instances again by name. The UI type has no pool.
class ReusePoolComponent final : public Object, public IReusePoolComponent {
public:
    ReusePoolComponent() { Init(); }
    // Calling it again replaces the pool, with its lists and flags.
    void Init() { reusePoolMap[ReusePoolType::SceneObject] = std::make_unique<SceneObjectPool>(); }

    void Add(ReusePoolType poolType, const std::string& name, SceneObject& t, bool useing) override;
    Ref<SceneObject> Get(ReusePoolType poolType, const std::string& name) override;
    void Useing(ReusePoolType poolType, const SceneObject& t, bool useing) override;

private:
    std::map<ReusePoolType, std::unique_ptr<IReusePool>> reusePoolMap;
};

}  // namespace tarn
