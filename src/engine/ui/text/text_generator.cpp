/*
 * Lays text out in fixed steps, each reading what the one before left in the members: styles,
 * widths, line starts, line heights, then positions. Generate adds a last step that fetches glyphs
 * from the shared sheet and writes four vertices per quad. Heights grow upwards, so lines stack
 * towards negative values from 0 until PlaceCharacters moves them into the bounds.
 */
#include "engine/ui/text/text_generator.h"

#include <limits>

#include "engine/base/services.h"
#include "engine/ui/text/glyph_sheet.h"
#include "engine/ui/text/line_breaks.h"

namespace tarn {
namespace {

// The share of a quad tag's height that hangs below the baseline, as an ideograph's does.
constexpr float kRoomDescent = 0.15f;
// Larger glyphs are drawn at this size and stretched.
constexpr int kMaxPixelSize = 256;

Font& FontOf(const TextSettings& settings) {
    return settings.font ? *settings.font : *Font::Default();
}

// PlaceCharacters numbers these and AddQuads emits them, both in text order. The two must agree,
// or a character's quad index points at another's vertices.
bool HasQuad(const CharacterStyle& style) {
    return style.kind == CharacterKind::Glyph || style.kind == CharacterKind::Room;
}

// Advances are for a font size of 1 and scale with the style. A tab is as wide as four spaces; a
// room of size 24 and aspect 2 takes 48.
float WidthOf(char32_t character, const CharacterStyle& style, Font& font) {
    switch (style.kind) {
        case CharacterKind::Glyph:
            return style.size * (font.Advance(character) + (IsBold(style.fontStyle) ? Font::kBoldWeight : 0));
        case CharacterKind::Blank:
            return style.size * (character == '\t' ? 4 * font.Advance(' ') : font.Advance(character));
        case CharacterKind::Room:
            return style.size * style.aspect;
        default:
            return 0;
    }
}

void AddQuad(std::vector<UiVertex>& vertices, const Rect& rect, const Rect& uv, Color32 color) {
    const Vector2 min = rect.Min(), max = rect.Max();
    vertices.push_back({{min.x, max.y, 0}, color, {uv.x, uv.Max().y}});
    vertices.push_back({{max, 0}, color, uv.Max()});
    vertices.push_back({{max.x, min.y, 0}, color, {uv.Max().x, uv.y}});
    vertices.push_back({{min, 0}, color, uv.Min()});
}

}  // namespace

void TextGenerator::LayOut(const TextSource& source, const TextSettings& settings) {
    Font& font = FontOf(settings);
    extents_ = settings.bounds;
    // A layout without vertices must not keep the quads of an earlier text.
    vertices_.clear();
    StyleCharacters(source.text, settings, styles_);
    Measure(source, font);

    const bool wraps = settings.horizontalOverflow == HorizontalOverflow::Wrap;
    const float maxWidth = wraps ? extents_.width : std::numeric_limits<float>::infinity();
    StackLines(BreakLines(source.text, styles_, characters_, maxWidth), settings, font);
    PlaceCharacters(settings);
}

void TextGenerator::Measure(const TextSource& source, Font& font) {
    const int count = static_cast<int>(source.text.size());
    // The extra entry has no width and stands for the place after the last character.
    characters_.assign(count + 1, {});
    for (int i = 0; i < count; ++i) {
        characters_[i].width = WidthOf(source.text[i], styles_[i], font);
        characters_[i].joined = styles_[i].kind == CharacterKind::RoomTail;
    }
    for (const TextRange& unit : source.units) {
        // The first character stays unjoined so that a line may break before the unit: the range 3
        // to 6 marks 4 and 5. Ranges reaching outside the text are clipped.
        for (int i = std::max(unit.start, 0) + 1; i < std::min(unit.end, count); ++i)
            characters_[i].joined = true;
    }
}

// Gives the lines their heights, from a top of 0.
void TextGenerator::StackLines(const std::vector<int>& starts, const TextSettings& settings,
                               const Font& font) {
    const bool truncates = settings.verticalOverflow == VerticalOverflow::Truncate;
    const float ascent = font.Ascent(), descent = font.LineHeight() - ascent;
    visibleCount_ = static_cast<int>(characters_.size()) - 1;
    lines_.clear();

    float top = 0;
    for (size_t index = 0; index < starts.size(); ++index) {
        const int start = starts[index], end = index + 1 < starts.size() ? starts[index + 1] : visibleCount_;
        float size = 0, room = 0;
        for (int i = start; i < end; ++i) {
            if (styles_[i].kind == CharacterKind::Room) room = std::max(room, styles_[i].size);
            // Relies on the order of CharacterKind: glyphs, blanks and line breaks come first, and
            // tags and rooms do not count.
            if (styles_[i].kind <= CharacterKind::LineBreak) size = std::max(size, styles_[i].size);
        }
        // An empty line, or one of tags or rooms alone, takes the size in force where it ends. For
        // the last line that is the extra style, so even an empty text has a height.
        if (size == 0) size = styles_[end].size;

        // Text and rooms share a baseline, and the larger part on each side counts. A room of 40
        // needs 34 above and 6 below.
        const float above = std::max(size * ascent, room * (1 - kRoomDescent));
        const float height = above + std::max(size * descent, room * kRoomDescent);
        // `top` is zero or negative, so this is the depth of the line's lower edge. With lines of
        // 20 and bounds of 50, the third reaches 60 and is dropped with all after it. The small
        // margin absorbs rounding.
        if (truncates && index > 0 && height - top > extents_.height + 0.01f) {
            visibleCount_ = start;
            break;
        }
        // At a spacing of 1.5 a line of 20 gets 10 extra below it. The last line's extra is left
        // out of the text's height by Bottom().
        const float leading = height * (settings.lineSpacing - 1);
        lines_.push_back({start, top, top - above, height + leading, leading});
        top -= height + leading;
    }
}

void TextGenerator::PlaceCharacters(const TextSettings& settings) {
    const Vector2 share = ShareFromTopLeft(settings.alignment);
    size_ = {0, -lines_.back().Bottom()};
    // A text of 40 in bounds of 100, centred, starts 30 below the top. One taller than its bounds
    // gives a negative difference and sticks out on both sides.
    const float top = extents_.Max().y - (extents_.height - size_.y) * share.y;

    int quads = 0;
    Vector2 pen;
    for (int index = 0; index < std::ssize(lines_); ++index) {
        TextLine& line = lines_[index];
        line.top += top;
        line.baseline += top;
        const int end = index + 1 < std::ssize(lines_) ? lines_[index + 1].start : visibleCount_;

        // Blanks that hang over at a wrap take no part in alignment.
        float width = 0, inked = 0;
        for (int i = line.start; i < end; ++i) {
            width += characters_[i].width;
            if (HasQuad(styles_[i]) || styles_[i].kind == CharacterKind::LineBreak) inked = width;
        }
        // True unless the line reaches the end of the text. There trailing blanks keep their
        // width, as they do before an explicit line break.
        if (end + 1 < std::ssize(characters_)) width = inked;
        size_.x = std::max(size_.x, width);

        pen = {extents_.x + (extents_.width - width) * share.x, line.top};
        for (int i = line.start; i < end; ++i) {
            TextCharacter& character = characters_[i];
            character.cursor = pen;
            character.line = index;
            if (HasQuad(styles_[i])) character.quad = quads++;
            pen.x += character.width;
        }
    }
    // What was truncated, and the place after the last character, sits at the end of the last
    // visible line and keeps a quad of -1.
    for (size_t i = visibleCount_; i < characters_.size(); ++i) {
        characters_[i].cursor = pen;
        characters_[i].line = static_cast<int>(lines_.size()) - 1;
    }
}

void TextGenerator::Generate(const TextSource& source, const TextSettings& settings) {
    LayOut(source, settings);
    // When the sheet fills up on the way, the glyphs taken before that have lost their places.
    const GlyphSheet& sheet = Service<GlyphSheet>();
    int edition;
    // Only the quads are redone, since the layout does not depend on the sheet. AddQuads clears
    // the vertices, so a second round replaces the first.
    do {
        edition = sheet.Edition();
        AddQuads(source.text, settings);
    } while (edition != sheet.Edition());
}

void TextGenerator::AddQuads(std::u32string_view text, const TextSettings& settings) {
    GlyphSheet& sheet = Service<GlyphSheet>();
    Font& font = FontOf(settings);
    const float scale = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1;
    vertices_.clear();

    for (int i = 0; i < visibleCount_; ++i) {
        const TextCharacter& character = characters_[i];
        if (character.quad < 0) continue;
        const CharacterStyle& style = styles_[i];
        const Vector2 pen(character.cursor.x, lines_[character.line].baseline);
        if (style.kind == CharacterKind::Room) {
            // Its texture coordinates are those of the sheet's empty corner, whatever an effect does to its
            // colour.
            AddQuad(vertices_, {pen.x, pen.y - style.size * kRoomDescent, character.width, style.size}, {},
                    style.color);
            continue;
        }
        const float pixelSize = style.size * scale;
        // Glyph boxes are in pixels at the drawn size. Size 400 at scale 2 wants 800 pixels but is
        // drawn at 256, so each pixel covers 800 / 256 / 2 = 1.5625 units.
        const float stretch = std::max(pixelSize / kMaxPixelSize, 1.0f) / scale;
        const Glyph glyph = sheet.Get(font, text[i], Clamp(TruncateToInt(pixelSize + 0.5f), 1, kMaxPixelSize),
                                      style.fontStyle);
        // Snaps to whole pixels: 10.3 at scale 2 becomes 21 / 2 = 10.5. The cursor itself stays
        // unrounded, so the error does not add up along the line.
        const Vector2 origin = glm::floor(pen * scale + 0.5f) / scale;
        AddQuad(vertices_,
                Rect::FromCorners(origin + glyph.box.Min() * stretch, origin + glyph.box.Max() * stretch),
                glyph.uv, style.color);
    }
}

// Works on its own copy of the settings and a generator of its own. Rounding up keeps a rectangle
// of the returned size from being a fraction too small.
float TextGenerator::PreferredSize(const TextSource& source, TextSettings settings, int axis) {
    settings.verticalOverflow = VerticalOverflow::Overflow;
    if (axis == 0) settings.horizontalOverflow = HorizontalOverflow::Overflow;
    TextGenerator generator;
    generator.LayOut(source, settings);
    return std::ceil(generator.size_[axis != 0]);
}

}  // namespace tarn
