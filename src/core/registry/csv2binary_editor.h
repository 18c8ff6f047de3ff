#pragma once

#include "core/registry/game_main.h"
#include "engine/scene/scene_object.h"

namespace tarn {

// Starts the registry of the tool scene, so that the script runs its CSV entry.
class CSV2BinaryEditor final : public Component {
private:
    void OnStart() override { Owner().AddComponent<GameMain>().InitGameMain(true); }
};

}  // namespace tarn
