#pragma once

#include <string>

#include "engine/assets/builtin_resources.h"
#include "engine/assets/scene_asset.h"
#include "engine/scene/component.h"

namespace tarn {

// Lets a button leave for another built-in scene.
class GotoScene final : public Component {
public:
    // Replaces every open scene before it returns. An unknown name throws and leaves them open.
    void ChangeScene(const std::string& name) {
        BuiltinResources::Require<SceneAsset>("Scenes/" + name)->Open(SceneMode::Single);
    }
};

}  // namespace tarn
