/*
 * Packs a float colour into the bytes that vertices hold, and widens it again.
 */
#pragma once

#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace tarn {

// A colour of four bytes, as vertices carry it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    Color32(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;

private:
    // Clamping first keeps the cast in range, and the added 0.5 rounds to the nearest byte: 0.5
    // gives 127.5 + 0.5 = 128.
    static std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }
};

}  // namespace tarn
