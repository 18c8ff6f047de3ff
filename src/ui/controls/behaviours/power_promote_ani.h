#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace tarn {

// Counts its text up while the panel that it is on rises and fades in, and then closes that panel's parent.
class PowerPromoteAni final : public Component {
public:
    // For any component to start. `speed` is the number of steps.
    Task IPromoteAni(std::int64_t start, std::int64_t end, int speed);
};

}  // namespace tarn
