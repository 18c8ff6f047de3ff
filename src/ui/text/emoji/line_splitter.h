#pragma once

#include <span>
#include <vector>

#include "ui/text/emoji/emoji_codes.h"

namespace tarn {

// The input positions at which a text is cut into pieces no wider than `maxWidth`, in rising order. Every
// piece holds at least one character, emoji or link, and none of those is ever split.
//
// `characters` are those of the laid-out display text; `displayToInput` is the link conversion's.
std::vector<int> FindCuts(std::span<const TextCharacter> characters, const EmojiReplacement& emoji,
                          std::span<const int> displayToInput, float maxWidth);

}  // namespace tarn
