#pragma once

#include "engine/base/math.h"

namespace tarn {

// One frame's step of the smooth move with which widgets scroll their own content.
Vector3 GlideStep(Vector3 from, Vector3 goal);

}  // namespace tarn
