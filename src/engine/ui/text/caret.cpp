/*
 * Turns points into text positions and back into rectangles, using the lines and characters that a
 * TextGenerator has laid out. Most functions find a position's line through CharacterAt, which
 * clamps, and then work between that line's start and LineEnd. ScrollTo picks the part of a long
 * text to show, by whole lines or sideways by whole units. The public functions check for a text
 * without lines first, because the helpers index into the lines unchecked.
 */
#include "engine/ui/text/caret.h"

namespace tarn::Caret {
namespace {

int LastLine(const TextGenerator& text) {
    return static_cast<int>(text.Lines().size()) - 1;
}

// The upper limit is VisibleCount() itself, so the generator must hold an entry after the last
// visible character for the caret at the end.
const TextCharacter& CharacterAt(const TextGenerator& text, int position) {
    return text.Characters()[Clamp(position, 0, text.VisibleCount())];
}

int LineOf(const TextGenerator& text, int position) {
    return CharacterAt(text, position).line;
}

int LineEnd(const TextGenerator& text, int line) {
    return line < LastLine(text) ? text.Lines()[line + 1].start - 1 : text.VisibleCount();
}

// A line that wraps without a blank is shown with its last character.
int ShownEnd(const TextGenerator& text, int line) {
    const int end = LineEnd(text, line);
    return end + (CharacterAt(text, end).quad >= 0);
}

int FirstAtOrRightOf(const TextGenerator& text, int line, float x) {
    int position = text.Lines()[line].start;
    while (position < LineEnd(text, line) && CharacterAt(text, position).cursor.x < x) ++position;
    return position;
}

// The number of lines for a point below them all.
int LineUnder(const TextGenerator& text, float y) {
    const auto& lines = text.Lines();
    const auto line =
        std::ranges::find_if(lines, [y](const TextLine& l) { return y > l.Bottom() - l.leading / 2; });
    return static_cast<int>(line - lines.begin());
}

// The first character of a unit is not joined, and those after it are. UnitStart goes back to that
// first one, and UnitEnd goes on to the first character after the unit.
int UnitStart(const TextGenerator& text, int position) {
    while (position > 0 && CharacterAt(text, position).joined) --position;
    return position;
}

int UnitEnd(const TextGenerator& text, int position) {
    while (position < text.VisibleCount() && CharacterAt(text, position).joined) ++position;
    return position;
}

TextRange ScrollLines(const TextGenerator& text, TextRange shown, int position) {
    const auto fits = [&](int first, int last) {
        return text.Lines()[first].top - text.Lines()[last].Bottom() <= text.Extents().height;
    };
    // A caret past the shown end makes its line the last, and the range grows upwards from there.
    // Otherwise the range grows down from the earlier of the caret and the old start, and then
    // takes lines above if there is still room.
    int first = LineOf(text, position > shown.end ? position : std::min(position, shown.start));
    int last = first;
    if (position <= shown.end) {
        while (last < LastLine(text) && fits(first, last + 1)) ++last;
        // An edit may have pushed the caret's line out at the bottom.
        if (position > ShownEnd(text, last)) first = last = LineOf(text, position);
    }
    while (first > 0 && fits(first - 1, last)) --first;
    return {text.Lines()[first].start, ShownEnd(text, last)};
}

TextRange ScrollSideways(const TextGenerator& text, TextRange shown, int position) {
    float room = text.Extents().width;
    // The width is taken off even when it does not fit, so after one failure the room stays
    // negative and later calls fail too.
    const auto take = [&](int from, int to) {
        for (int i = from; i < to; ++i) room -= text.Characters()[i].width;
        return room >= 0;
    };
    const auto growRight = [&](int end) {
        while (end < text.VisibleCount() && take(end, UnitEnd(text, end + 1))) end = UnitEnd(text, end + 1);
        return end;
    };

    const int end = std::min(shown.end, text.VisibleCount());
    // A caret at the end of a range that starts later than 0 is left out, so that the range is
    // filled again from the caret backwards, for instance after a deletion.
    if (position < end || (position == end && shown.start == 0)) {
        const int start = UnitEnd(text, std::min(position, shown.start));
        const TextRange range{start, growRight(start)};
        if (range.end >= position) return range;
        // The attempt from the old start did not reach the caret and has used up the room.
        room = text.Extents().width;
    }
    int start = position;
    while (start > 0 && take(UnitStart(text, start - 1), start)) start = UnitStart(text, start - 1);
    // Finds room to the right only when the walk back stopped at the start of the text.
    return {start, growRight(position)};
}

}  // namespace

int PositionAt(const TextGenerator& text, Vector2 point, bool multiLine) {
    if (text.Lines().empty()) return 0;
    const int line = multiLine ? LineUnder(text, point.y) : 0;
    if (line > LastLine(text)) return text.VisibleCount();
    const int end = LineEnd(text, line);
    for (int position = text.Lines()[line].start; position < end; ++position) {
        const TextCharacter& character = text.Characters()[position];
        // A character at 10 with a width of 8 has its middle at 14, so 13 gives the position
        // before it and 15 goes on to the next.
        if (point.x < character.cursor.x + character.width / 2) return position;
    }
    return end;
}

int LineUp(const TextGenerator& text, int position) {
    if (text.Lines().empty() || LineOf(text, position) == 0) return 0;
    return FirstAtOrRightOf(text, LineOf(text, position) - 1, CharacterAt(text, position).cursor.x);
}

int LineDown(const TextGenerator& text, int position) {
    if (text.Lines().empty() || LineOf(text, position) == LastLine(text)) return text.VisibleCount();
    return FirstAtOrRightOf(text, LineOf(text, position) + 1, CharacterAt(text, position).cursor.x);
}

TextRange LineAround(const TextGenerator& text, int position) {
    if (text.Lines().empty()) return {};
    return {text.Lines()[LineOf(text, position)].start, LineEnd(text, LineOf(text, position))};
}

TextRange ScrollTo(const TextGenerator& text, TextRange shown, int position, bool multiLine) {
    if (text.Lines().empty()) return shown;
    position = Clamp(position, 0, text.VisibleCount());
    shown = multiLine ? ScrollLines(text, shown, position) : ScrollSideways(text, shown, position);
    return {UnitEnd(text, shown.start), UnitEnd(text, shown.end)};
}

void AddCaret(MeshBuilder& mesh, const TextGenerator& text, int position, float width, Color32 color) {
    if (text.Lines().empty()) return;
    const TextLine& line = text.Lines()[LineOf(text, position)];
    // Blanks at the end of a wrapped line can run past the right edge, so the caret is held there.
    const float x = std::min(CharacterAt(text, position).cursor.x, text.Extents().Max().x);
    mesh.AddRect({x, line.Bottom(), width, line.top - line.Bottom()}, color);
}

void AddSelection(MeshBuilder& mesh, const TextGenerator& text, TextRange selected, Color32 color) {
    const int end = std::min(selected.end, text.VisibleCount());
    for (int first = std::max(selected.start, 0); first < end;) {
        const TextCharacter& opening = text.Characters()[first];
        // LineEnd is also the index of a wrapped line's last character. With lines starting at 0
        // and 6, a selection from 2 to 8 gives 2 to 5 and then 6 to 7.
        const int last = std::min(end - 1, LineEnd(text, opening.line));
        const TextCharacter& closing = text.Characters()[last];
        const TextLine& line = text.Lines()[opening.line];

        float right = closing.cursor.x + closing.width;
        if (right > text.Extents().Max().x || right < text.Extents().x) right = text.Extents().Max().x;
        mesh.AddRect(Rect::FromCorners({opening.cursor.x, line.top - line.height}, {right, line.top}), color);
        first = last + 1;
    }
}

}  // namespace tarn::Caret
