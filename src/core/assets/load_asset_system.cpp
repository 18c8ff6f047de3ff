/*
 * Forwards the two "loaded" events to the pool component, bundles and prefabs each to their own
 * pool type.
 */
#include "core/assets/load_asset_system.h"

#include "core/pools/pool_component.h"
#include "core/registry/game_main.h"
#include "engine/reflect/value_traits.h"

namespace tarn {
namespace {

template <PoolType type>
void AddToPool(const Value& name, const Value& obj) {
    // Looked up at each event, so the pool component may be registered after this system.
    if (auto* pools = FindTFWComponent<IPoolComponent>()) pools->Add(type, FromValue<std::string>(name), obj);
}

}  // namespace

LoadAssetSystem::LoadAssetSystem() {
    EventBus().RegisterEvent(TFW::AssetBundleLoaded, &AddToPool<PoolType::AssetBundle>);
    EventBus().RegisterEvent(TFW::AssetLoaded, &AddToPool<PoolType::Prefab>);
}

}  // namespace tarn
