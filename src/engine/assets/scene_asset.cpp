#include "engine/assets/scene_asset.h"

#include "engine/assets/object_reader.h"
#include "engine/scene/world.h"

namespace tarn {

Scene& SceneAsset::Open(SceneMode mode) const {
    World& world = GetWorld();
    Scene& scene = world.CreateScene(Name());
    try {
        ReadAt(fileName_, [&] { ObjectReader(store_).ReadScene(content_, scene); });
    } catch (...) {
        world.Unload(scene);
        throw;
    }
    world.Load(scene, mode);
    return scene;
}

}  // namespace tarn
