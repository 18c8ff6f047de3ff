/*
 * Loads sprites, textures and atlases for the UI and keeps the handles in the shared history. A
 * sprite comes out of its atlas, so LoadSprite first gets the atlas, from the history or through
 * LoadSpriteAtlas.
 */
#include "core/assets/ui_asset_loader_component.h"

#include "core/assets/load_history.h"
#include "engine/base/application.h"
#include "engine/render/sprite_atlas.h"

namespace tarn {
namespace {

template <class T>
void LoadIntoHistory(const std::string& name, ActionOf<std::shared_ptr<T>> action) {
    const AssetHandle handle = AssetPackages::Load<T>(name);
    handle->WhenDone([=] {
        // Stored before the callback runs, so a LoadSprite made from inside it can already find
        // the atlas outside the editor.
        SharedHistory().Add(name, handle);
        action(handle->GetAsset<T>());
    });
}

}  // namespace

void UIAssetLoaderComponent::LoadSprite(const std::string& atlasName, const std::string& spriteName,
                                        ActionOf<std::shared_ptr<Sprite>> action) {
    const auto pick = [spriteName, action](std::shared_ptr<SpriteAtlas> atlas) {
        // Without an atlas the caller still gets its callback, with a null sprite.
        action(atlas ? atlas->GetSprite(spriteName) : nullptr);
    };
    // The editor always loads anew, so that an edited atlas shows.
    if (App().platform != Platform::Editor && SharedHistory().Contains(atlasName)) {
        // On this path the callback runs before LoadSprite returns.
        pick(SharedHistory().Get(atlasName)->GetAsset<SpriteAtlas>());
    } else {
        LoadSpriteAtlas(atlasName, pick);
    }
}

void UIAssetLoaderComponent::LoadTexture(const std::string& textureName,
                                         ActionOf<std::shared_ptr<Texture>> action) {
    LoadIntoHistory<Texture>(textureName, std::move(action));
}

void UIAssetLoaderComponent::LoadSpriteAtlas(const std::string& atlasName,
                                             ActionOf<std::shared_ptr<SpriteAtlas>> action) {
    LoadIntoHistory<SpriteAtlas>(atlasName, std::move(action));
}

}  // namespace tarn
