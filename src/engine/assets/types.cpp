/*
 * Registers the JSON importers and describes the asset types, their properties and their methods
 * to the type registry. Of the properties here, only an asset's name is stored as well as bound.
 */
#include "engine/assets/types.h"

#include "engine/assets/asset_importers.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/json_importers.h"
#include "engine/assets/template.h"
#include "engine/base/services.h"
#include "engine/reflect/describe.h"

namespace tarn {

void DescribeAssetTypes(TypeRegistry& types) {
    AddJsonImporters(Service<AssetImporters>());

    types.Describe<Asset, Object>("Asset").Property("name", &Asset::Name, &Asset::SetName, kStored | kBound);
    types.Describe<DataAsset, Asset>("DataAsset");
    types.Describe<TextAsset, Asset>("TextAsset")
        .Property("text", &TextAsset::Text, kBound)
        .Property("bytes", &TextAsset::GetBytes, kBound);
    types.Describe<Template, Asset>("Template")
        .Property("root", &Template::Root, kBound)
        .Method(
            "Instantiate",
            [](const Template& original, Ref<Transform> parent) { return &Instantiate(original, parent); },
            kBound);

    types.DescribeStatic("BuiltinResources")
        .StaticMethod(
            "Get",
            [](const TypeInfo& type, std::string_view path) {
                const auto asset = BuiltinResources::Get(path);
                // A resource of another type gives null just as a missing one does, so the caller
                // never receives an object that is not of the type it asked for.
                return asset && type.IsInstance(*asset) ? asset : nullptr;
            },
            kBound | kGeneric);
}

}  // namespace tarn
