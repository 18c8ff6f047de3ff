/*
 * Stores values by name for three kinds of pool, converting each to the type that its map holds.
 * Releasing differs: packages just leave the map, scene objects are destroyed, and sprites are
 * handed back to AssetPackages.
 */
#include "core/pools/name_pools.h"

#include "core/log/logger.h"
#include "engine/assets/asset_packages.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/template.h"
#include "engine/reflect/value_traits.h"
#include "engine/render/sprite.h"

namespace tarn {
namespace {

Value Lookup(const auto& map, const std::string& name) {
    const auto found = map.find(name);
    return found == map.end() ? Value() : Value(found->second);
}

}  // namespace

void AssetBundlePool::Add(const std::string& name, const Value& t) {
    abMap[name] = FromValue<std::shared_ptr<AssetStore>>(t);
}

Value AssetBundlePool::Get(const std::string& name) const {
    return Lookup(abMap, name);
}

void PrefabPool::Add(const std::string& name, const Value& t) {
    const Template* loaded = t.GetObject<Template>();
    // A loaded Template is stored as its root object; without one, the value itself must hold the
    // scene object.
    prefabMap[name] = loaded ? loaded->Root() : FromValue<Ref<SceneObject>>(t);
}

Value PrefabPool::Get(const std::string& name) const {
    return Lookup(prefabMap, name);
}

bool PrefabPool::Contain(const std::string& name) const {
    const bool stored = prefabMap.contains(name);
    Logger::Log("!!!PrefabPool = " + name + " contain = " + Value(stored).ToString());
    return stored;
}

void PrefabPool::Release(const std::string& name) {
    const auto found = prefabMap.find(name);
    if (found == prefabMap.end() || !found->second) return;
    Destroy(found->second);
    prefabMap.erase(found);
}

void SpritePool::Add(const std::string& name, const Value& t) {
    auto sprite = FromValue<std::shared_ptr<Sprite>>(t);
    // The set keeps one entry per pointer, so a sprite added twice under a name is released once.
    prefabMap[name].insert(std::move(sprite));
}

void SpritePool::Release(const std::string& name) {
    // Taking the whole set out first means that the name is gone from the pool before the first
    // sprite is handed back.
    const auto entry = prefabMap.extract(name);
    if (!entry) return;
    for (const auto& sprite : entry.mapped()) {
        if (sprite) AssetPackages::ReleaseResult(sprite.get());
    }
}

}  // namespace tarn
