/*
 * Walks a text from left to right, cutting a tag or a stretch of plain text off its front in each
 * round until nothing is left. Removing the tags is the same walk with an empty replacement.
 */
#include "engine/base/color_tags.h"

namespace tarn {

std::string ReplaceColorTags(std::string_view text,
                             const std::function<std::string(std::optional<Color>)>& replacement) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    // "<color=" takes 7 of these and '>' takes 1, which leaves 12 for the colour. The limit also
    // keeps an unclosed tag from searching the whole rest.
    constexpr size_t kLongestTag = 20;
    std::string line;
    while (!text.empty()) {
        const size_t end = text.starts_with(kOpen) ? text.substr(0, kLongestTag).find('>') : text.npos;
        const auto color =
            end == text.npos ? std::nullopt : Color::Parse(text.substr(kOpen.size(), end - kOpen.size()));
        if (color || text.starts_with(kClose)) {
            line += replacement(color);
            text.remove_prefix(color ? end + 1 : kClose.size());
        } else {
            // Searching from 1 takes at least one character, so a '<' that opens no known tag is
            // copied and the loop still advances.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            line += plain;
            text.remove_prefix(plain.size());
        }
    }
    return line;
}

std::string WithoutColorTags(std::string_view text) {
    return ReplaceColorTags(text, [](std::optional<Color>) { return ""; });
}

}  // namespace tarn
