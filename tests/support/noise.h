#pragma once

#include <random>
#include <string>

namespace tarn {

// Bytes without a pattern, so that a piece out of place shows. The same seed gives the same bytes.
inline std::string Noise(size_t size, unsigned seed = 1) {
    std::minstd_rand random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
    return bytes;
}

}  // namespace tarn
