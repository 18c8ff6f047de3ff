#include "tools/demos/types.h"

#include "engine/reflect/describe.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "tools/demos/assets/test_asset_loading.h"
#include "tools/demos/assets/test_asset_memory.h"

namespace tarn {

void DescribeAssetDemoTypes(TypeRegistry& types) {
    types.Describe<TestAssetLoading, Component>("TestAssetLoading")
        .Field("name", &TestAssetLoading::name)
        .Field("atlasName", &TestAssetLoading::atlasName)
        .Field("spriteName", &TestAssetLoading::spriteName)
        .Field("trans_ui", &TestAssetLoading::trans_ui)
        .Field("image", &TestAssetLoading::image)
        .Field("obj_1", &TestAssetLoading::obj_1)
        .Field("obj_2", &TestAssetLoading::obj_2)
        .Method("Click1", &TestAssetLoading::Click1)
        .Method("Click2", &TestAssetLoading::Click2);

    types.Describe<TestAssetMemory, Component>("TestAssetMemory")
        .Field("obj_video", &TestAssetMemory::obj_video)
        .Field("name_ui", &TestAssetMemory::name_ui)
        .Field("assetName", &TestAssetMemory::assetName)
        .Field("name_asset", &TestAssetMemory::name_asset)
        .Field("input", &TestAssetMemory::input)
        .Method("OpenUI", &TestAssetMemory::OpenUI)
        .Method("CloseUI", &TestAssetMemory::CloseUI)
        .Method("LoadAllAtlas", &TestAssetMemory::LoadAllAtlas)
        .Method("ReleaseAtlas", &TestAssetMemory::ReleaseAtlas)
        .Method("LoadAllUI", &TestAssetMemory::LoadAllUI)
        .Method("ReleaseUI", &TestAssetMemory::ReleaseUI)
        .Method("Unload", &TestAssetMemory::Unload)
        .Method("PlayeVideo", &TestAssetMemory::PlayeVideo)
        .Method("ReleaseVideo", &TestAssetMemory::ReleaseVideo)
        .Method("LoadArm", &TestAssetMemory::LoadArm)
        .Method("ReleaseArm", &TestAssetMemory::ReleaseArm)
        .Method("Load_asset", &TestAssetMemory::Load_asset)
        .Method("UnLoad_asset", &TestAssetMemory::UnLoad_asset)
        .Method("TestAsync", &TestAssetMemory::TestAsync);
}

}  // namespace tarn
