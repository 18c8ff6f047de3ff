/*
 * Finds where each line of a text starts, in one pass that adds up widths. It remembers the last
 * place where the line may break, and wraps there once a character no longer fits.
 */
#include "engine/ui/text/line_breaks.h"

namespace tarn {
namespace {

// So that a text fits the width that it said it prefers.
constexpr float kTolerance = 0.01f;
// Stands for a unit or a quad tag.
constexpr char32_t kObject = 0xfffc;

bool IsIdeograph(char32_t c) {
    // kObject lies in this range too, so a line may break beside a unit.
    return c >= 0x2e80;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U",.!?:;)]}%，。、！？：；）】》」』”’…";
    constexpr std::u32string_view kNeverLast = U"([{（【《「『“‘";
    if (before == ' ') return true;
    if (before != '-' && !IsIdeograph(before) && !IsIdeograph(after)) return false;
    return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

}  // namespace

std::vector<int> BreakLines(std::u32string_view text, std::span<const CharacterStyle> styles,
                            std::span<const TextCharacter> characters, float maxWidth) {
    std::vector<int> starts{0};
    float width = 0, widthBeforeWord = 0;
    int word = 0;  // the last place where this line may break
    char32_t previous = 0;

    for (int i = 0; i < std::ssize(text); ++i) {
        const CharacterKind kind = styles[i].kind;
        if (kind == CharacterKind::LineBreak) {
            starts.push_back(word = i + 1);
            width = widthBeforeWord = 0;
            continue;
        }
        if (kind == CharacterKind::Hidden || characters[i].joined) continue;
        float advance = characters[i].width;
        // Reads past the unit, so `characters` needs an entry after the text that is not joined.
        for (int next = i + 1; characters[next].joined; ++next) advance += characters[next].width;
        if (kind == CharacterKind::Blank) {
            // Blanks never wrap, even beyond the maximum width.
            width += advance;
            previous = ' ';
            continue;
        }

        const char32_t current = characters[i + 1].joined ? kObject : text[i];
        if (width > 0 && MayBreakBetween(previous, current)) {
            word = i;
            widthBeforeWord = width;
        }
        previous = current;
        // With a width of 10, "aaaa bbbbbb" at 1 each overflows at the sixth b: the line breaks at
        // 5 and keeps a width of 5. If the kept word is still too long, a second turn breaks at
        // the character itself.
        while (width > 0 && width + advance > maxWidth + kTolerance) {
            const bool hasBreak = word > starts.back();
            width = hasBreak ? width - widthBeforeWord : 0;
            starts.push_back(word = hasBreak ? word : i);
        }
        width += advance;
    }
    return starts;
}

}  // namespace tarn
