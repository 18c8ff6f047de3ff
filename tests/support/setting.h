#pragma once

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace tarn {

// A number from the environment, by which scripts/stress makes a long run of a short test.
inline int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const std::optional<int> number = text ? ParseInt(text) : fallback;
    return Required(number, fmt::format("A whole number in {}", name));
}

}  // namespace tarn
