/*
 * Enters the asset loaders, the load history and the scene components in the type registry, each
 * under a string name, with the members to be found by name. The template arguments after a type
 * are its bases, and a base described here comes before the types that name it. The strings stand
 * apart from the C++ names, so renaming a method in C++ leaves its registered name as it was.
 */
#include "core/assets/atlas_requested_system.h"
#include "core/assets/catalog_updater.h"
#include "core/assets/load_history.h"
#include "core/assets/ui_asset_loader_component.h"
#include "core/scenes/scene_component.h"
#include "core/types.h"
#include "engine/reflect/describe.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/scene_object.h"

namespace tarn {

void DescribeCoreLoaderTypes(TypeRegistry& types) {
    types.Describe<ILoadAsssetComponent>("ILoadAsssetComponent")
        .Method("InstantiateAsync", &ILoadAsssetComponent::InstantiateAsync, kBound)
        .Method("LoadAssetAsync", &ILoadAsssetComponent::LoadAssetAsync, kBound);
    types.Describe<IUILoadAsssetComponent, ILoadAsssetComponent>("IUILoadAsssetComponent")
        .Method("LoadSprite", &IUILoadAsssetComponent::LoadSprite, kBound)
        .Method("LoadTexture", &IUILoadAsssetComponent::LoadTexture, kBound)
        .Method("LoadSpriteAtlas", &IUILoadAsssetComponent::LoadSpriteAtlas, kBound);
    // Lists no methods of its own: the loading calls are described on the interface that it names
    // as a base.
    types.Describe<AssetLoaderComponent, Object, ILoadAsssetComponent>("AssetLoaderComponent");
    // Reaches ILoadAsssetComponent through both of its bases.
    types.Describe<UIAssetLoaderComponent, AssetLoaderComponent, IUILoadAsssetComponent>(
        "UIAssetLoaderComponent");
    types.Describe<AtlasRequestedSystem, Component>("AtlasRequestedSystem");
    types.Describe<CatalogUpdater, Component>("CatalogUpdater");

    types.Describe<LoadHistory, Object>("LoadHistory")
        .Method("Contains", &LoadHistory::Contains, kBound)
        .Method("GetResult", &LoadHistory::GetResult, kBound)
        .Method("Release", &LoadHistory::Release, kBound)
        .Method("ReleaseAll", &LoadHistory::ReleaseAll, kBound);
    // Leads to the history: Instance is static and needs no object, and loadHistory is a field of
    // the manager.
    types.Describe<AssetHandleManager, Object>("AssetHandleManager")
        .StaticProperty("Instance", &AssetHandleManager::Instance, kBound)
        .Field("loadHistory", &AssetHandleManager::loadHistory, kBound);

    using Scenes = TFW::ISceneComponent;
    // The scene types are registered with their TFW prefix, while the names above carry no
    // namespace.
    types.Describe<Scenes>("TFW.ISceneComponent")
        .Method("LoadSceneWithAdd", &Scenes::LoadSceneWithAdd, kBound)
        .Method("LoadSceneWithSingle", &Scenes::LoadSceneWithSingle, kBound)
        .Method("UnLoadScene", &Scenes::UnLoadScene, kBound)
        .Method("GetScene", &Scenes::GetScene, kBound)
        .Method(
            "ContainScene", [](Scenes& scenes, std::string name) { return scenes.ContainScene(name); },
            kBound)
        .Method(
            "ContainScene",
            [](Scenes& scenes, std::string name, Ref<Scene>& scene) {
                // Shares the name ContainScene with the entry before it and differs in its
                // arguments: the reference lets the callee set the scene.
                return scenes.ContainScene(name, scene);
            },
            kBound);
    types.Describe<TFW::SceneComponent, Object, Scenes>("TFW.SceneComponent");
}

}  // namespace tarn
