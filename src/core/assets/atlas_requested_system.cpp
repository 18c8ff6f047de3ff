/*
 * Answers the engine's requests for sprite atlases by subscribing one of two handlers to the
 * shared AtlasRequests service. The normal handler tries the load history before the asset loader;
 * the test handler loads from the packages each time.
 */
#include "core/assets/atlas_requested_system.h"

#include "core/assets/asset_loader_component.h"
#include "core/assets/load_history.h"
#include "core/log/logger.h"
#include "core/registry/game_main.h"
#include "engine/base/services.h"
#include "engine/render/sprite_atlas.h"

namespace tarn {
namespace {

void OnAtlasRequested(const std::string& name, AtlasRequests::Answer answer) {
    Logger::Log("atlasRequested 请求加载图集:" + name);
    if (SharedHistory().Contains(name)) {
        Logger::Log("图集历史加载:" + name);
        return answer(SharedHistory().Get(name)->GetAsset<SpriteAtlas>());
    }
    const auto arrived = [name, answer](const Value& atlas) {
        Logger::Log("图集AB加载:" + name);
        answer(atlas.GetShared<SpriteAtlas>());
    };
    // Passing false keeps the handle in the history, so a later request for this atlas is answered
    // from there.
    RequireTFWComponent<ILoadAsssetComponent>().LoadAssetAsync(name, arrived, false);
}

void OnAtlasRequested_Test(const std::string& name, AtlasRequests::Answer answer) {
    Logger::Log("atlasRequested 请求加载图集:" + name);
    const AssetHandle handle = AssetPackages::Load<SpriteAtlas>(name);
    handle->WhenDone([=] { answer(handle->GetAsset<SpriteAtlas>()); });
}

// Each call adds a listener and none is removed here, so subscribing twice would answer a request
// twice.
void Subscribe(ActionOf<const std::string&, AtlasRequests::Answer> handler) {
    Logger::Log("AtlasRequested init!!!");
    Service<AtlasRequests>().requested.AddListener(std::move(handler));
}

}  // namespace

void AtlasRequestedSystem::SetRequested() {
    Subscribe(&OnAtlasRequested);
}

void AtlasRequestedSystem::SetRequested_Test() {
    Subscribe(&OnAtlasRequested_Test);
}

}  // namespace tarn
