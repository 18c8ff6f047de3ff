#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/graphics/mesh_builder.h"
#include "engine/ui/text/text_settings.h"

namespace tarn {

struct TextCharacter {
    Vector2 cursor;   // its left edge, at the top of its line
    float width = 0;  // 0 inside a tag; a quad tag's width is its first character's
    int line = 0;
    // Its four vertices begin at 4 * quad. -1 for blanks, tags and what is truncated; a quad tag's belongs
    // to its first character.
    int quad = -1;
};

struct TextLine {
    int start = 0;  // the index of its first character
    float top = 0;
    float height = 0;   // down to the next line's top
    float leading = 0;  // the part of the height that line spacing adds
};

// Lays text out. Characters are code points, those of tags included, and every measure is in the units of
// the settings' bounds. Rich text knows <b>, <i>, <color=C>, <size=N> and <quad size=N width=W/>, which
// reserves room with a quad that draws nothing; any other tag, or one without its partner, stays text.
class TextGenerator {
public:
    // Characters and lines only.
    void LayOut(std::u32string_view text, const TextSettings& settings);
    // The same with the glyph quads.
    void Generate(std::u32string_view text, const TextSettings& settings);

    // One for each code point, and one more for the place after the last.
    const std::vector<TextCharacter>& Characters() const { return characters_; }
    // Those that are not truncated. After a layout there is at least one.
    const std::vector<TextLine>& Lines() const { return lines_; }
    // How many characters lie on those lines.
    int VisibleCount() const { return visibleCount_; }
    // Of each quad: top left, top right, bottom right, bottom left.
    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const Rect& Extents() const { return extents_; }

    // The width without wrapping (axis 0), or the height at the bounds' width without truncating (axis 1).
    static float PreferredSize(std::u32string_view text, TextSettings settings, int axis);

private:
    friend class TextLayout;

    std::vector<TextCharacter> characters_;
    std::vector<TextLine> lines_;
    std::vector<UiVertex> vertices_;
    Rect extents_;
    int visibleCount_ = 0;
};

}  // namespace tarn
