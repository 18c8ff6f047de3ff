#pragma once

namespace tarn {

// Lets gestures see the UI and the world's colliders.
void WireGestures();

}  // namespace tarn
