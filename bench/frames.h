#pragma once

#include <functional>

namespace tarn {

// Steps the frame loop at 60 frames a second, as the player does, until `done` says so; it is asked before
// each frame.
void PlayAtSixtyUntil(const std::function<bool()>& done);

}  // namespace tarn
