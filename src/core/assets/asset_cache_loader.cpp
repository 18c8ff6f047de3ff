/*
 * Loads assets by key in two separate ways. LoadAsync runs a task that may put its handle in the
 * shared history; LoadCached shares one Entry among callers that ask for the same address, until
 * an unload takes it out of the map.
 */
#include "core/assets/asset_cache_loader.h"

#include <map>

#include "core/assets/hot_resources.h"
#include "core/assets/load_history.h"
#include "core/log/logger.h"
#include "engine/base/services.h"

namespace tarn::AssetCacheLoader {
namespace {

struct Entry {
    AssetHandle handle;
    Value result;  // outlasts the release, for the others who wait when one of them unloads it
};

struct Cache {
    std::map<std::string, std::shared_ptr<Entry>> caches;
};

void UnLoadAsset(const std::string& address) {
    // Extracting an absent address yields nothing, so when two waiting callers both ask to unload,
    // the handle is released once.
    if (const auto entry = Service<Cache>().caches.extract(address))
        AssetPackages::Release(entry.mapped()->handle);
}

std::shared_ptr<Entry> addCaches(const std::string& address, AssetHandle handle) {
    const auto entry = std::make_shared<Entry>(Entry{std::move(handle)});
    entry->handle->WhenDone([entry] { entry->result = entry->handle->Result(); });
    // If the address is already cached, the existing entry is returned and the new one is not
    // stored.
    return Service<Cache>().caches.try_emplace(address, entry).first->second;
}

Task LoadTask(std::string name, ActionOf<const Value&> action, bool isAdd) {
    co_await EndOfFrame();
    const AssetHandle handle = AssetPackages::Load(name);
    co_await handle;
    if (isAdd) SharedHistory().Add(name, handle);
    action(handle->Result());
}

}  // namespace

void LoadAsync(const std::string& name, ActionOf<const Value&> action, bool /*release*/, bool isAdd) {
    Required(Provided<HotResources>(), "The hot update")
        .Host()
        ->StartTask(LoadTask(name, std::move(action), isAdd));
}

void LoadCached(const std::string& address, AssetHandle (*load)(std::string),
                ActionOf<const Value&> onComplete, Action onFailed, bool autoUnload) {
    const auto& caches = Service<Cache>().caches;
    const auto cached = caches.find(address);
    const auto entry = cached == caches.end() ? addCaches(address, load(address)) : cached->second;
    // For a finished load the callback runs before this function returns, and neither onFailed nor
    // autoUnload plays a part.
    if (entry->handle->IsDone()) return onComplete(entry->handle->Result());

    entry->handle->WhenDone([=] {
        if (!entry->handle->Succeeded()) {
            onFailed();
            return Logger::LogError("Load " + address + " failed!");
        }
        // An earlier waiter may have released the handle by now, so the copy in the entry is used.
        // The captured pointer keeps that entry alive outside the map.
        onComplete(entry->result);
        if (autoUnload) UnLoadAsset(address);
    });
}

}  // namespace tarn::AssetCacheLoader
