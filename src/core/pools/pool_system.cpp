/*
 * Subscribes to three unload events: packages are released through the pool component, while
 * single assets and atlas lists go to the shared load history.
 */
#include "core/pools/pool_system.h"

#include "core/assets/load_history.h"
#include "core/log/logger.h"
#include "core/pools/pool_component.h"
#include "core/registry/game_main.h"
#include "engine/reflect/value_traits.h"

namespace tarn {
namespace {

void UnloadAssetBundle(const Value& name) {
    // Without a registered pool component the event has no effect.
    if (auto* pools = FindTFWComponent<IPoolComponent>()) {
        pools->Release(PoolType::AssetBundle, FromValue<std::string>(name));
    }
}

void UnloadAsset(const Value& name) {
    SharedHistory().Release(FromValue<std::string>(name));
    Logger::Log("释放:" + name.ToString());
}

void UnloadSpriteAtlas(const Value& names) {
    for (const Value& name : FromValue<std::vector<Value>>(names)) UnloadAsset(name);
}

}  // namespace

// The bus must exist before this is constructed, because EventBus() looks it up at once.
PoolSystem::PoolSystem() {
    EventBus().RegisterEvent(TFW::UnloadAssetBundle, &UnloadAssetBundle);
    EventBus().RegisterEvent(TFW::UnloadAsset, &UnloadAsset);
    EventBus().RegisterEvent(TFW::UnloadSpriteAtlas, &UnloadSpriteAtlas);
}

}  // namespace tarn
