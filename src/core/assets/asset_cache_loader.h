#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_packages.h"

// Loads by key beside the registry's loader, with a cache of its own.
namespace tarn::AssetCacheLoader {

// A task of the hot-update component. The handle is never released, whatever `release` says; `isAdd` puts
// it in the shared load history. The cache plays no part.
void LoadAsync(const std::string& name, ActionOf<const Value&> action, bool release, bool isAdd);

// LoadAsset without its type; `load` starts the typed load.
void LoadCached(const std::string& address, AssetHandle (*load)(std::string),
                ActionOf<const Value&> onComplete, Action onFailed, bool autoUnload);

// A failed load stays cached: later calls get an empty result through `onComplete`.
template <class T>
void LoadAsset(const std::string& address, ActionOf<std::shared_ptr<T>> onComplete, Action onFailed,
               bool autoUnload) {
    LoadCached(
        address, &AssetPackages::Load<T>,
        [onComplete](const Value& result) { onComplete(result.GetShared<T>()); }, std::move(onFailed),
        autoUnload);
}

}  // namespace tarn::AssetCacheLoader
