#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset_packages.h"

namespace tarn {

// Keeps finished loads by name, so that their assets stay until somebody releases the name.
class LoadHistory final : public Object {
public:
    // A handle that this replaces is not released.
    void Add(const std::string& name, AssetHandle aoh) { aohMap[name] = std::move(aoh); }
    bool Contains(const std::string& name) const { return aohMap.contains(name); }

    // An absent name is an error.
    const AssetHandle& Get(const std::string& name) const;
    Value GetResult(const std::string& name) const { return Get(name)->Result(); }

    void Release(const std::string& name);
    void ReleaseAll();

private:
    std::map<std::string, AssetHandle> aohMap;
};

// The holder of the one shared history.
class AssetHandleManager final : public Object {
public:
    static AssetHandleManager& Instance();
    void Init() {}

    const std::shared_ptr<LoadHistory> loadHistory = std::make_shared<LoadHistory>();
};

inline LoadHistory& SharedHistory() {
    return *AssetHandleManager::Instance().loadHistory;
}

}  // namespace tarn
