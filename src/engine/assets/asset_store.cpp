/*
 * Turns a key into an asset: a living one is reused, else the file is read and imported. Importers
 * receive this store and may load further keys while their own import runs.
 */
#include "engine/assets/asset_store.h"

#include "engine/assets/asset_importers.h"
#include "engine/base/error.h"
#include "engine/base/services.h"

namespace tarn {

std::shared_ptr<Asset> AssetStore::Load(std::string_view key) {
    if (const size_t mark = key.find('#'); mark != key.npos) {
        const auto whole = Load(key.substr(0, mark));
        return whole ? whole->FindSubAsset(key.substr(mark + 1)) : nullptr;
    }
    if (const auto found = loaded_.find(key); found != loaded_.end()) {
        if (auto asset = found->second.lock()) return asset;
        // Only weak pointers are kept, so an entry can outlast its asset.
        loaded_.erase(found);
    }

    const std::string path(key);
    std::optional<File> file = Read(path);
    if (!file) return Fallback() ? Fallback()->Load(key) : nullptr;
    // A key already in the set is still being imported further up the call stack.
    if (!importing_.insert(path).second) throw Error("{} refers to itself", file->name);

    std::shared_ptr<Asset> asset;
    try {
        AssetFile source{file->name, std::move(file->content), *this};
        asset = Service<AssetImporters>().Import(source);
    } catch (const std::exception& error) {
        // Left in the set, the key would make every later try look like a self-reference.
        importing_.erase(path);
        throw Error("{}: {}", file->name, error.what());
    }
    importing_.erase(path);

    if (asset->Name().empty()) asset->SetName(path.substr(path.rfind('/') + 1));
    loaded_[path] = asset;
    OnImported(asset);
    return asset;
}

}  // namespace tarn
