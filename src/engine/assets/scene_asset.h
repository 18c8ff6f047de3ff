#pragma once

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/base/json.h"
#include "engine/scene/scene.h"

namespace tarn {

// A scene file, parsed and ready to be opened any number of times.
class SceneAsset final : public Asset {
public:
    SceneAsset(std::string fileName, Json content, AssetStore& store)
        : fileName_(std::move(fileName)), content_(std::move(content)), store_(store) {}

    // Builds the scene and loads it. A mistake in the file throws and leaves the open scenes as they were.
    Scene& Open(SceneMode mode) const;

private:
    std::string fileName_;
    Json content_;
    AssetStore& store_;
};

}  // namespace tarn
