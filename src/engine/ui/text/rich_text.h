#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/graphics/color32.h"
#include "engine/ui/text/text_settings.h"

namespace tarn {

enum class CharacterKind : std::uint8_t {
    Glyph,
    Blank,
    LineBreak,
    Hidden,    // part of a tag, or a control character
    Room,      // the first character of a quad tag
    RoomTail,  // the rest of it
};

struct CharacterStyle {
    CharacterKind kind = CharacterKind::Glyph;
    FontStyle fontStyle = FontStyle::Normal;
    Color32 color;
    float size = 0;
    float aspect = 1;  // a room's width over its height
};

// The size that a font or tag asking for this one gets.
float BoundedTextSize(float size);

// Gives each character of the text its style, and a hidden one to the place after the last. With rich text
// on, these are tags:
//
//   <b>..</b>   <i>..</i>   <color=#rrggbb>..</color>   <color=red>..</color>   <size=24>..</size>
//   <quad size=24 width=1/>    reserves room, by default a square of the font size; other attributes are
//   allowed
//
// Any other tag, and one without its partner, stays text.
void StyleCharacters(std::u32string_view text, const TextSettings& settings,
                     std::vector<CharacterStyle>& styles);

}  // namespace tarn
