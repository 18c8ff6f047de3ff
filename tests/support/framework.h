#pragma once

#include "core/registry/game_main.h"

namespace tarn {

// Makes the two objects that the core expects of a first scene: "UIRoot", an overlay canvas with its layers,
// and "SoundRoot" with its children. A second call does nothing.
void AddCoreRoots();

// Adds those and starts a registry, with whatever suppliers have been provided.
GameMain& StartRegistry(bool isCSV = false);

}  // namespace tarn
