#pragma once

#include "engine/base/services.h"

namespace tarn {

// Which way a phone is held: LandscapeLeft is a portrait turned anticlockwise. A desktop counts as that.
enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait };

// The device's host keeps it current.
inline ScreenOrientation& Orientation() {
    return Service<ScreenOrientation>();
}

}  // namespace tarn
