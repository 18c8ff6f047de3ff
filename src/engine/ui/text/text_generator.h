#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/mesh_builder.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_settings.h"

namespace tarn {

// From `start` up to but not including `end`.
struct TextRange {
    int start = 0, end = 0;

    int Length() const { return end - start; }
    bool operator==(const TextRange&) const = default;
};

struct TextSource {
    std::u32string text;
    // Stretches that count as one ideograph: a line may break before and after one, but never inside it.
    std::vector<TextRange> units;
};

struct TextCharacter {
    Vector2 cursor;   // its left edge, at the top of its line
    float width = 0;  // 0 inside a tag; a quad tag's width is its first character's
    int line = 0;
    // Its four vertices begin at 4 * quad. -1 for blanks, tags and what is truncated; a quad tag's belongs
    // to its first character.
    int quad = -1;
    bool joined = false;  // it continues a unit or a quad tag
};

struct TextLine {
    int start = 0;  // the index of its first character
    float top = 0, baseline = 0;
    float height = 0;   // down to the next line's top
    float leading = 0;  // the part of the height that line spacing adds

    float Bottom() const { return top - height + leading; }
};

// Lays text out, in time that grows with its length and no faster. Characters are code points, those of tags
// included (rich_text.h), and every measure is in the units of the settings' bounds.
class TextGenerator {
public:
    // Characters and lines only.
    void LayOut(const TextSource& source, const TextSettings& settings);
    // The same with the quads' vertices.
    void Generate(const TextSource& source, const TextSettings& settings);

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
    static float PreferredSize(const TextSource& source, TextSettings settings, int axis);

private:
    void Measure(const TextSource& source, Font& font);
    void StackLines(const std::vector<int>& starts, const TextSettings& settings, const Font& font);
    void PlaceCharacters(const TextSettings& settings);
    void AddQuads(std::u32string_view text, const TextSettings& settings);

    std::vector<CharacterStyle> styles_;
    std::vector<TextCharacter> characters_;
    std::vector<TextLine> lines_;
    std::vector<UiVertex> vertices_;
    Rect extents_;
    Vector2 size_;
    int visibleCount_ = 0;
};

}  // namespace tarn
