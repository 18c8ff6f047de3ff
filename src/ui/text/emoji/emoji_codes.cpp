/*
 * Finds known emoji codes in a text and builds the display text, in which each is a placeholder.
 * `codes` and `display.units` run in parallel and in ascending order, which the binary searches of
 * both conversions rely on.
 */
#include "ui/text/emoji/emoji_codes.h"

#include "ui/text/pattern.h"

namespace tarn {

std::vector<EmojiMatch> FindEmoji(std::u32string_view text) {
    static const Pattern kCode(EMOJI_PLACEHOLDER);
    std::vector<EmojiMatch> found;
    for (const Pattern::Match& match : kCode.FindAll(text)) {
        std::string code = Utf8Slice(text, match[0]);
        // A bracketed word that is not in the table stays ordinary text.
        if (GetEmojiTable().contains(code))
            found.push_back({match[0].start, match[0].Length(), std::move(code)});
    }
    return found;
}

EmojiReplacement::EmojiReplacement(std::u32string_view input) : codes(FindEmoji(input)) {
    display.text.reserve(input.size());
    int copied = 0;
    for (const EmojiMatch& code : codes) {
        display.text += Slice(input, {copied, code.index});
        const int start = DisplayLength();
        display.text += PLACE_PLACEHOLDER;
        display.units.push_back({start, DisplayLength()});
        copied = code.index + code.length;
    }
    display.text += input.substr(copied);
}

// With [ok] in the table, "a[ok]b" shows as "a$$b". Input 1 is before the code and stays 1; input
// 3 is inside it and gives 3, the placeholder's end; input 6 gives 3 + (6 - 5) = 4.
int EmojiReplacement::ToDisplay(int inputPosition) const {
    const auto begun = std::ranges::lower_bound(codes, inputPosition, {}, &EmojiMatch::index) - codes.begin();
    if (begun == 0) return inputPosition;
    const EmojiMatch& code = codes[begun - 1];
    return display.units[begun - 1].end + std::max(inputPosition - (code.index + code.length), 0);
}

int EmojiReplacement::ToInput(int displayPosition) const {
    const auto& units = display.units;
    const auto begun =
        std::ranges::lower_bound(units, displayPosition, {}, &TextRange::start) - units.begin();
    // No placeholder starts before this position, so both texts are equal up to here.
    if (begun == 0) return displayPosition;
    const EmojiMatch& code = codes[begun - 1];
    return code.index + code.length + std::max(displayPosition - units[begun - 1].end, 0);
}

}  // namespace tarn
