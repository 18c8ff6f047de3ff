#pragma once

#include "app/player/options.h"

namespace tarn {

// Runs the game until it quits, and gives the exit status.
int Play(const Options& options);

}  // namespace tarn
