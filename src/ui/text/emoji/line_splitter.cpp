#include "ui/text/emoji/line_splitter.h"

#include "engine/base/error.h"

namespace tarn {
namespace {

// An emoji that the cut falls in, or right behind, goes to the next piece unless it begins this one.
int KeepEmojiWhole(int cut, int pieceStart, std::span<const TextRange> placeholders) {
    const auto emoji =
        std::ranges::lower_bound(placeholders, std::max(cut, pieceStart + 1), {}, &TextRange::end);
    if (emoji == placeholders.end() || emoji->start > cut) return cut;
    return emoji->start > pieceStart ? emoji->start : emoji->end;
}

}  // namespace

std::vector<int> FindCuts(std::span<const TextCharacter> characters, const EmojiReplacement& emoji,
                          std::span<const int> displayToInput, float maxWidth) {
    const int count = static_cast<int>(characters.size()) - 1;
    const auto toInput = [&](int position) {
        return At(displayToInput, emoji.ToInput(position), "The link map");
    };

    std::vector<int> cuts;
    int start = 0;
    float width = 0;
    for (int i = 0; i < count; ++i) {
        width += characters[i].width;
        if (width <= maxWidth) continue;

        int cut = KeepEmojiWhole(std::max(i, start + 1), start, emoji.display.units);
        while (cut < count && (characters[cut].joined || toInput(cut) == toInput(start))) ++cut;
        cuts.push_back(toInput(cut));
        // A cut in a link's text takes the whole link, so the next piece is measured from behind it. The tags
        // of a link that follows lead to the same place, and have no width.
        start = cut;
        while (start < count && toInput(start + 1) == cuts.back()) ++start;
        width = 0;
        i = start - 1;
    }
    return cuts;
}

}  // namespace tarn
