#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/text_generator.h"
#include "ui/text/emoji/emoji_table.h"

namespace tarn {

inline constexpr const char* EMOJI_PLACEHOLDER = R"(\[[a-z0-9A-Z]+\])";
inline constexpr std::u32string_view PLACE_PLACEHOLDER = U"$$";

// A code that is in the emoji table. Index and length count code points.
struct EmojiMatch {
    int index = 0, length = 0;
    std::string value;
};

std::vector<EmojiMatch> FindEmoji(std::u32string_view text);

// A text with its emoji codes replaced by placeholders, and the way between the positions of the two.
struct EmojiReplacement {
    explicit EmojiReplacement(std::u32string_view input = {});

    // A position inside a code or a placeholder counts as its end.
    int ToDisplay(int inputPosition) const;
    int ToInput(int displayPosition) const;
    int PlaceholderEnd(int displayPosition) const { return ToDisplay(ToInput(displayPosition)); }
    int DisplayLength() const { return static_cast<int>(display.text.size()); }

    std::vector<EmojiMatch> codes;
    TextSource display;  // its units are the placeholders, one for each code
};

}  // namespace tarn
