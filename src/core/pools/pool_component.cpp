/*
 * Picks a pool by type and passes the call on with the name in lower case, so "Hero" and "hero"
 * reach the same entry.
 */
#include "core/pools/pool_component.h"

#include "engine/base/strings.h"

namespace tarn {

// Running this again replaces the pools and drops their entries.
void PoolComponent::Init() {
    poolMap[PoolType::AssetBundle] = std::make_unique<AssetBundlePool>();
    poolMap[PoolType::Prefab] = std::make_unique<PrefabPool>();
    poolMap[PoolType::Sprite] = std::make_unique<SpritePool>();
}

void PoolComponent::Add(PoolType poolType, const std::string& name, const Value& t) {
    if (IPool* pool = Pool(poolType)) pool->Add(ToLower(name), t);
}

Value PoolComponent::Get(PoolType poolType, const std::string& name) const {
    const IPool* pool = Pool(poolType);
    return pool ? pool->Get(ToLower(name)) : Value();
}

bool PoolComponent::Contain(PoolType poolType, const std::string& name) const {
    const IPool* pool = Pool(poolType);
    return pool && pool->Contain(ToLower(name));
}

void PoolComponent::Release(PoolType poolType, const std::string& name) {
    if (IPool* pool = Pool(poolType)) pool->Release(ToLower(name));
}

// Null for Texture, which Init gives no pool; callers then do nothing, or answer an empty Value or
// false.
IPool* PoolComponent::Pool(PoolType poolType) const {
    const auto found = poolMap.find(poolType);
    return found == poolMap.end() ? nullptr : found->second.get();
}

}  // namespace tarn
