#pragma once

#include <memory>

#include "core/assets/asset_loader_component.h"

namespace tarn {

class Sprite;
class SpriteAtlas;
class Texture;

// Pictures by key. Atlases and textures stay in the load history until they are released by name.
class IUILoadAsssetComponent : public virtual ILoadAsssetComponent {
public:
    // Calls back before it returns when the history holds the atlas.
    virtual void LoadSprite(const std::string& atlasName, const std::string& spriteName,
                            ActionOf<std::shared_ptr<Sprite>> action) = 0;
    virtual void LoadTexture(const std::string& textureName, ActionOf<std::shared_ptr<Texture>> action) = 0;
    virtual void LoadSpriteAtlas(const std::string& atlasName,
                                 ActionOf<std::shared_ptr<SpriteAtlas>> action) = 0;
};

class UIAssetLoaderComponent final : public AssetLoaderComponent, public IUILoadAsssetComponent {
public:
    void LoadSprite(const std::string& atlasName, const std::string& spriteName,
                    ActionOf<std::shared_ptr<Sprite>> action) override;
    void LoadTexture(const std::string& textureName, ActionOf<std::shared_ptr<Texture>> action) override;
    void LoadSpriteAtlas(const std::string& atlasName,
                         ActionOf<std::shared_ptr<SpriteAtlas>> action) override;
};

}  // namespace tarn
