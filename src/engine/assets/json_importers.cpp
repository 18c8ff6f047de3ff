/*
 * Turns the text of JSON files into assets, with the file name's ending deciding which importer
 * AddJsonImporters has registered for it.
 */
#include "engine/assets/json_importers.h"

#include "engine/assets/asset_importers.h"
#include "engine/assets/object_reader.h"
#include "engine/assets/scene_asset.h"
#include "engine/assets/template.h"

namespace tarn {
namespace {

std::shared_ptr<Asset> ImportScene(AssetFile& file) {
    return std::make_shared<SceneAsset>(file.name, Json::Parse(AsText(file.content)), file.store);
}

std::shared_ptr<Asset> ImportTemplate(AssetFile& file) {
    const Json json = Json::Parse(AsText(file.content));
    return std::make_shared<Template>(ObjectReader(file.store).ReadTemplate(json));
}

std::shared_ptr<Asset> ImportDataAsset(AssetFile& file) {
    // No place is set on this reader, so an "@" reference in a data asset is an error.
    FieldReader reader(file.store);
    const auto object = reader.ReadInPlace(Json::Parse(AsText(file.content)), nullptr);
    const auto asset = std::dynamic_pointer_cast<Asset>(object);
    if (!asset) throw Error("a {} is not an asset", ReadableName(object->NativeType()));
    // Fields may hold mere handles to these assets, so the new asset keeps them alive. The list is
    // filled by the read above and has to be taken after it.
    asset->Retain(reader.TakeDependencies());
    return asset;
}

}  // namespace

void AddJsonImporters(AssetImporters& importers) {
    importers.Add(".scene.json", &ImportScene);
    importers.Add(".template.json", &ImportTemplate);
    importers.Add(".asset.json", &ImportDataAsset);
}

}  // namespace tarn
