/*
 * Finds a free pooled object and passes calls on to the pool of the given type; a type without a
 * pool ignores adds and flags.
 */
#include "core/pools/reuse_pool_component.h"

namespace tarn {

Ref<SceneObject> SceneObjectPool::Get(const std::string& name) {
    const auto found = abMap.find(name);
    if (found == abMap.end()) return {};
    for (const Ref<SceneObject>& object : found->second) {
        // The exchange marks the object and yields its old flag: with A in use and B free, A is
        // skipped and B returned. An object without a flag yet counts as free.
        if (object && !std::exchange(isUseingMap[object->GetInstanceId()], true)) return object;
    }
    return {};
}

void ReusePoolComponent::Add(ReusePoolType poolType, const std::string& name, SceneObject& t, bool useing) {
    if (reusePoolMap.contains(poolType)) reusePoolMap[poolType]->Add(name, t);
    Useing(poolType, t, useing);
}

Ref<SceneObject> ReusePoolComponent::Get(ReusePoolType poolType, const std::string& name) {
    return reusePoolMap.contains(poolType) ? reusePoolMap[poolType]->Get(name) : nullptr;
}

void ReusePoolComponent::Useing(ReusePoolType poolType, const SceneObject& t, bool useing) {
    if (reusePoolMap.contains(poolType)) reusePoolMap[poolType]->Useing(t, useing);
}

}  // namespace tarn
