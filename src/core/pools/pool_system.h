#pragma once

#include "core/registry/markers.h"
#include "engine/base/object.h"

namespace tarn {

// Turns the three unload events into releases.
class PoolSystem final : public Object, public ISystem {
public:
    PoolSystem();
};

}  // namespace tarn
