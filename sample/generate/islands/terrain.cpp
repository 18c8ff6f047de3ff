#include "terrain.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/noise.hpp>

float Noise(glm::vec2 place) {
    return glm::simplex(place * 0.5f) * 0.5f + 0.5f;
}

Terrain Terrain::Named(std::string_view shape) {
    if (shape == "Peak") {
        return {{{{-3, 6}, 26, 24}, {{13, -9}, 17, 7}, {{-15, -12}, 14, 3}},
                3,
                {{-14, -14}, {4, -17}},
                {{22, -14}}};
    }
    if (shape == "Twins")
        return {{{{-13, 5}, 18, 16}, {{14, -4}, 16, 10}, {{0, -6}, 10, 2}}, 17, {{0, -7}}, {}};
    if (shape == "Crescent") {
        return {{{{-19, -6}, 11, 4}, {{-10, 11}, 14, 12}, {{8, 14}, 13, 8}, {{21, 0}, 9, 3}},
                41,
                {{-19, -6}},
                {{22, -2}}};
    }
    if (shape == "Cay") return {{{{-4, 0}, 11, 4}, {{14, 9}, 5, 2}, {{9, -13}, 4, 5}}, 73, {}, {}};
    throw std::invalid_argument("There is no such island");
}

float Terrain::HeightAt(glm::vec2 place) const {
    const glm::vec2 at = place + seed * 100;
    const glm::vec2 bent = place + (glm::vec2(Noise(at / 9.0f), Noise(at / 9.0f + 50.0f)) - 0.5f) * 8.0f;

    // `inland` is the distance from the shore, as a soft maximum so that the hills' coasts run together.
    constexpr float kSoftness = 3;
    float sum = 0, relief = 0;
    for (const Hill& hill : hills) {
        const float inside = hill.radius - glm::distance(bent, hill.center);
        sum += std::exp(inside / kSoftness);
        relief = std::max(relief, hill.height * std::pow(std::max(inside / hill.radius, 0.0f), 1.7f));
    }
    const float inland = kSoftness * std::log(sum);
    if (inland < 0) {
        const float out = -inland / (17 + 8 * Noise(at / 14.0f));
        return std::max(kFloor * (0.55f * out + 0.45f * out * out), kFloor);
    }
    const float ridges = 1 - std::abs(2 * Noise(at / 6.0f) - 1);
    return 1.6f * std::tanh(inland / 6) + relief * (0.65f + 0.45f * ridges);
}
