/*
 * Holds a colour as four floats, with arithmetic channel by channel and a few constants. Nothing
 * here clamps, so sums and products can leave the range from 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

namespace tarn {

// Straight (not premultiplied) RGBA, each from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name such as "orange".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares the floats exactly: the parsed name "grey" is 128 / 255, about 0.502, and so
    // differs from Colors::kGrey.
    bool operator==(const Color&) const = default;
    // Alpha takes part in all four operators: kWhite + kWhite has an alpha of 2, and kWhite * 0.5f
    // is half transparent. WithAlpha can set it afterwards.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

namespace Colors {
inline constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0}, kGrey{0.5f, 0.5f, 0.5f}, kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
inline constexpr Color kYellow{1, 1, 0}, kCyan{0, 1, 1}, kMagenta{1, 0, 1};
}  // namespace Colors

}  // namespace tarn
