#include "core/assets/load_history.h"

#include "engine/base/services.h"

namespace tarn {

const AssetHandle& LoadHistory::Get(const std::string& name) const {
    const auto found = aohMap.find(name);
    if (found == aohMap.end()) throw Error("\"{}\" is not in the load history", name);
    return found->second;
}

// Handles leave the map before they are released: releasing an instance runs code that may come back here.
void LoadHistory::Release(const std::string& name) {
    if (const auto entry = aohMap.extract(name)) AssetPackages::Release(entry.mapped());
}

void LoadHistory::ReleaseAll() {
    for (const auto& [name, handle] : std::exchange(aohMap, {})) AssetPackages::Release(handle);
}

AssetHandleManager& AssetHandleManager::Instance() {
    return Service<AssetHandleManager>();
}

}  // namespace tarn
