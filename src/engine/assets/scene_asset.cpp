/*
 * Builds a scene from its parsed file inside a newly created one, which is unloaded again if
 * reading throws.
 */
#include "engine/assets/scene_asset.h"

#include "engine/assets/object_reader.h"
#include "engine/base/busy_mark.h"
#include "engine/scene/world.h"

namespace tarn {

Scene& SceneAsset::Open(SceneMode mode) const {
    const MainThread::Busy busy("loading a scene");
    World& world = GetWorld();
    Scene& scene = world.CreateScene(Name());
    try {
        ReadAt(fileName_, [&] { ObjectReader(store_).ReadScene(content_, scene); });
    } catch (...) {
        world.Unload(scene);
        throw;
    }
    // Reached only by a completely read scene.
    world.Load(scene, mode);
    return scene;
}

}  // namespace tarn
