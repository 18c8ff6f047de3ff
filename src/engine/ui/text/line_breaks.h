#pragma once

#include <span>
#include <vector>

#include "engine/ui/text/text_generator.h"

namespace tarn {

// The index at which each line starts. Lines break after blanks and hyphens and around ideographs, keeping
// punctuation with its word; a word wider than a line is cut. Blanks may hang over the edge.
std::vector<int> BreakLines(std::u32string_view text, std::span<const CharacterStyle> styles,
                            std::span<const TextCharacter> characters, float maxWidth);

}  // namespace tarn
