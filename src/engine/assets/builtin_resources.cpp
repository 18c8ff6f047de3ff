/*
 * Serves assets from the application's Resources folder and from content added in code. The static
 * functions work on the one shared service, whose Read supplies files to AssetStore::Load.
 */
#include "engine/assets/builtin_resources.h"

#include "engine/assets/asset_importers.h"
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/services.h"

namespace tarn {
namespace {

Files::Path Folder() {
    return App().dataPath + "/Resources";
}

}  // namespace

std::vector<std::string> BuiltinResources::List(std::string_view prefix) {
    // The set sorts the paths and lists one that is both on disk and added just once.
    std::set<std::string> paths;
    const auto gather = [&](const auto& files) {
        for (const auto& [path, file] : files) {
            if (path.starts_with(prefix)) paths.insert(path);
        }
    };
    gather(Service<BuiltinResources>().FilesOnDisk());
    gather(Service<BuiltinResources>().added_);
    return {paths.begin(), paths.end()};
}

void BuiltinResources::Add(std::string fileName, std::string_view content) {
    // The same key replaces earlier content, but an asset already loaded from it is still returned
    // while somebody holds it.
    Service<BuiltinResources>().added_[AssetImporters::KeyOf(fileName)] = {fileName, ToBytes(content)};
}

void BuiltinResources::ReleaseUnused() {
    // A count of 1 means that `kept_` is the last owner.
    std::erase_if(Service<BuiltinResources>().kept_,
                  [](const auto& asset) { return asset.use_count() == 1; });
}

std::shared_ptr<Asset> BuiltinResources::GetAsset(std::string_view path) {
    try {
        return Service<BuiltinResources>().Load(path);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

void BuiltinResources::ThrowMissing(std::string_view path, const std::type_info& type) {
    throw Error("There is no usable built-in {} at \"{}\"", ReadableName(type), path);
}

std::optional<AssetStore::File> BuiltinResources::Read(const std::string& key) {
    // Added content comes first and so hides a file of the same key.
    if (const auto added = added_.find(key); added != added_.end()) return added->second;
    const auto found = FilesOnDisk().find(key);
    if (found == FilesOnDisk().end()) return std::nullopt;
    return File{found->second, Files::ReadBytes(Folder() / found->second)};
}

const std::map<std::string, std::string>& BuiltinResources::FilesOnDisk() {
    // The folder is walked once, on first use; files put there afterwards are not seen.
    if (!onDisk_) {
        onDisk_.emplace();
        // With an error code, a missing folder gives an empty walk instead of an exception.
        std::error_code noFolder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder(), noFolder)) {
            const std::string name = entry.path().lexically_relative(Folder());
            // "ui/button.png" is entered under "ui/button"; files that differ only in extension
            // share one entry.
            if (entry.is_regular_file()) (*onDisk_)[AssetImporters::KeyOf(name)] = name;
        }
    }
    return *onDisk_;
}

}  // namespace tarn
