#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_packages.h"
#include "engine/scene/scene_object.h"

namespace tarn {

class InputField;
class SpriteAtlas;
class Template;

// Pairs of operations for buttons, which load and release assets while somebody watches the memory.
// CloseUI, ReleaseArm and UnLoad_asset release only the newest load.
class TestAssetMemory final : public Component {
public:
    // The template whose key is typed into `input`.
    void OpenUI();
    void CloseUI();
    // The keys that "_Test/AssetDemo/Atlas.txt" of the application's folder lists.
    void LoadAllAtlas();
    void ReleaseAtlas();
    // Those of "UI.txt" beside it.
    void LoadAllUI();
    void ReleaseUI();
    void PlayeVideo();
    void ReleaseVideo();
    // The keys of `name_asset`, all at once.
    void LoadArm();
    void ReleaseArm() { CloseUI(); }
    // The keys of `assetName`, one after the other.
    void Load_asset() { StartTask(LoadInTurn()); }
    void UnLoad_asset() { AssetPackages::Release(aoh); }

    void Unload();
    // Floods the log from a worker thread.
    void TestAsync();

    Ref<SceneObject> obj_video;
    std::string name_ui;
    std::vector<std::string> assetName, name_asset;
    Ref<InputField> input;

private:
    void OnFrame() override;

    Task Open(std::string key);
    Task LoadOneArm(std::string key);
    Task LoadInTurn();

    std::vector<std::shared_ptr<Template>> uiList;
    std::vector<std::shared_ptr<SpriteAtlas>> atlasList;
    AssetHandle aoh;
    Ref<Asset> obj_asset;  // not an owner, so that releasing the handle frees it
    Ref<SceneObject> obj;
};

}  // namespace tarn
