#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite.h"

namespace tarn {

// Named sprites of one texture. As an ".asset.json" file (the picture needs a key of its own):
//
//   {"type": "SpriteAtlas", "texture": "UI/CommonSheet", "sprites": {
//       "button": {"rect": [0, 0, 64, 64], "border": [16, 16, 16, 16]}}}
class SpriteAtlas final : public Asset {
public:
    struct Entry {
        Rect rect;  // in pixels from the picture's top left corner, as a drawing program shows it
        Vector4 border{0};
        Vector2 pivot{0.5f};
    };

    // Null when it has none of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name);
    int SpriteCount() const { return static_cast<int>(sprites.size()); }
    std::shared_ptr<Asset> FindSubAsset(std::string_view name) override { return GetSprite(name); }

    std::shared_ptr<Texture> texture;
    std::map<std::string, Entry> sprites;

private:
    std::map<std::string, std::shared_ptr<Sprite>> made_;
};

// How late-bound sprites get their atlases. Reach it with Service<AtlasRequests>().
class AtlasRequests {
public:
    using Answer = ActionOf<std::shared_ptr<SpriteAtlas>>;

    // Raised with an atlas's name when a sprite needs it and it is not loaded. A listener answers at once or
    // later, with null when there is no such atlas.
    Event<const std::string&, Answer> requested;

    // Calls back with the atlas of that name: at once while an earlier answer is still held by somebody.
    // Sprites that ask while a request is open share it. False, and no call, while nobody listens.
    bool Request(const std::string& name, Answer answer);

private:
    void Deliver(const std::string& name, const std::shared_ptr<SpriteAtlas>& atlas);

    std::map<std::string, std::weak_ptr<SpriteAtlas>> delivered_;
    std::map<std::string, std::vector<Answer>> waiting_;
};

}  // namespace tarn
