#pragma once

#include <cstdint>

#include "engine/base/time.h"

namespace tarn {

// Measures real time from its creation or its last restart. Any thread.
class Stopwatch {
public:
    void Restart() { start_ = Time::Real(); }
    // Whole ones.
    std::int64_t Milliseconds() const { return static_cast<std::int64_t>((Time::Real() - start_) * 1000); }

private:
    double start_ = Time::Real();
};

}  // namespace tarn
