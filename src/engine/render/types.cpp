/*
 * Registers what is needed to load and reflect the rendering types: importers keyed by file
 * extension, the engine's shaders and primitive meshes, and then the type descriptions, which
 * three further functions add to the registry passed in.
 */
#include "engine/render/types.h"

#include "engine/assets/asset_importers.h"
#include "engine/base/services.h"
#include "engine/render/pixel_texture.h"
#include "engine/render/primitives.h"
#include "engine/render/shader.h"

namespace tarn {

void AddEngineShaders();  // generated from shaders/
void DescribeTextureTypes(TypeRegistry& types);
void DescribeMaterialTypes(TypeRegistry& types);
void DescribeViewTypes(TypeRegistry& types);

namespace {

std::shared_ptr<Asset> ImportPicture(AssetFile& file) {
    return PixelTexture::Decode(file.content);
}

std::shared_ptr<Asset> ImportShader(AssetFile& file) {
    return std::make_shared<Shader>(file.name, AsText(file.content), file.store);
}

}  // namespace

void DescribeRenderTypes(TypeRegistry& types) {
    AssetImporters& importers = Service<AssetImporters>();
    // The picture extensions share one importer, which hands on only the bytes, so the decoder is
    // not told the extension.
    for (const char* extension : {".png", ".jpg", ".jpeg"}) importers.Add(extension, ImportPicture);
    importers.Add(".shader", ImportShader);
    AddEngineShaders();
    AddPrimitiveMeshes();

    DescribeTextureTypes(types);
    DescribeMaterialTypes(types);
    DescribeViewTypes(types);
}

}  // namespace tarn
