#pragma once

#include <string>

#include "app/player/options.h"

namespace tarn {

// Fills in App() from the options and the application folder's "game.json". Gives the first scene's name.
std::string OpenGameFolder(const Options& options);

}  // namespace tarn
