/*
 * Reads a colour from text, either hexadecimal digits after a '#' or a name. A name is looked up
 * in a table of such digit codes, and its code goes through the same function again, so both forms
 * share one path. Text that is neither gives an empty optional.
 */
#include "engine/base/color.h"

#include <charconv>
#include <string>

#include "engine/base/strings.h"

namespace tarn {
namespace {

// Names are in lower case, as they are compared with lowered text, and each code needs its '#', or
// Parse would look it up as a name. "green" is half as bright as Colors::kGreen, which equals
// "lime".
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#0ff"},      {"black", "#000"},     {"blue", "#00f"},         {"brown", "#a52a2a"},
    {"clear", "#0000"},    {"cyan", "#0ff"},      {"darkblue", "#0000a0"},  {"fuchsia", "#f0f"},
    {"green", "#008000"},  {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#f00"},          {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#fff"},     {"yellow", "#ff0"},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        const std::string lower = ToLower(text);
        for (const auto& [name, code] : kNamedColors) {
            if (name == lower) return Parse(code);
        }
        return std::nullopt;
    }

    text.remove_prefix(1);
    const size_t width = text.size() == 3 || text.size() == 4   ? 1
                         : text.size() == 6 || text.size() == 8 ? 2
                                                                : 0;
    if (width == 0) return std::nullopt;

    // Alpha starts at 255, so the forms with three channels come out opaque.
    unsigned channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * width < text.size(); ++i) {
        const char* digits = text.data() + i * width;
        // Stopping before the full width means that a character is no hexadecimal digit, as with
        // the "x4" in "#12x456".
        if (std::from_chars(digits, digits + width, channels[i], 16).ptr != digits + width)
            return std::nullopt;
        // A single digit counts as if written twice: f gives 15 * 17 = 255, and 8 gives 136, which
        // is 0x88.
        if (width == 1) channels[i] *= 17;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace tarn
