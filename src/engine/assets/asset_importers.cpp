/*
 * Picks an importer by file extension and derives the key under which a file is known.
 */
#include "engine/assets/asset_importers.h"

#include "engine/base/strings.h"

namespace tarn {

std::shared_ptr<Asset> AssetImporters::Import(AssetFile& file) const {
    // What KeyOf cuts off is the extension: "Hero.PNG" gives ".png", so importers must be added in
    // lower case with the dot.
    const auto importer = importers_.find(ToLower(file.name.substr(KeyOf(file.name).size())));
    if (importer == importers_.end()) return std::make_shared<TextAsset>(std::move(file.content));
    return importer->second(file);
}

std::string AssetImporters::KeyOf(std::string_view fileName) {
    for (const std::string_view extension : {".scene.json", ".template.json", ".asset.json"}) {
        if (fileName.ends_with(extension))
            return std::string(fileName.substr(0, fileName.size() - extension.size()));
    }
    // A dot in a folder's name does not count: "v1.2/readme" stays whole.
    const size_t dot = fileName.find_last_of("./");
    return std::string(dot != fileName.npos && fileName[dot] == '.' ? fileName.substr(0, dot) : fileName);
}

}  // namespace tarn
