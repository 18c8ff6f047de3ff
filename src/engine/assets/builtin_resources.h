#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"

namespace tarn {

// The assets that ship in the application's "Resources" folder, loaded at once by path and then kept.
class BuiltinResources final : public AssetStore {
public:
    // Null when there is none or it is not a T. A broken file is logged and gives null.
    template <class T = Asset>
    static std::shared_ptr<T> Get(std::string_view path) {
        return std::dynamic_pointer_cast<T>(GetAsset(path));
    }
    // An error naming the path instead of null.
    template <class T>
    static std::shared_ptr<T> Require(std::string_view path) {
        auto asset = Get<T>(path);
        if (!asset) ThrowMissing(path, typeid(T));
        return asset;
    }

    // The paths that begin with `prefix`, sorted.
    static std::vector<std::string> List(std::string_view prefix);
    // Adds a file that is not on disk: one of the engine's own, or a test's. It hides one of the same path.
    static void Add(std::string fileName, std::string_view content);
    // Lets go of the assets that nobody else holds.
    static void ReleaseUnused();

private:
    static std::shared_ptr<Asset> GetAsset(std::string_view path);
    [[noreturn]] static void ThrowMissing(std::string_view path, const std::type_info& type);

    std::optional<File> Read(const std::string& key) override;
    void OnImported(const std::shared_ptr<Asset>& asset) override { kept_.push_back(asset); }
    const std::map<std::string, std::string>& FilesOnDisk();

    std::optional<std::map<std::string, std::string>> onDisk_;
    std::map<std::string, File> added_;
    std::vector<std::shared_ptr<Asset>> kept_;
};

}  // namespace tarn
