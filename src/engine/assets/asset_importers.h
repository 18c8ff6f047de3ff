#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_store.h"

namespace tarn {

struct AssetFile {
    std::string name;  // for error messages
    Bytes content;
    AssetStore& store;  // where the keys that it mentions are looked up
};

// Makes assets of files, by extension. A folder adds its own importers in its types.cpp, through
// Service<AssetImporters>(). A file with an extension that nobody has added is a TextAsset.
class AssetImporters {
public:
    // Throws when the file is broken; the store adds the file's name to the message.
    using Importer = std::shared_ptr<Asset> (*)(AssetFile& file);

    void Add(std::string extension, Importer importer) { importers_[std::move(extension)] = importer; }
    std::shared_ptr<Asset> Import(AssetFile& file) const;

    // The path without its extension. ".scene.json", ".template.json" and ".asset.json" count as one.
    static std::string KeyOf(std::string_view fileName);

private:
    std::map<std::string, Importer, std::less<>> importers_;
};

}  // namespace tarn
