/*
 * Maps entries to grid positions and back, and a scroll offset to the range of entries that need
 * cells. A line lies across the scroll direction: a row when vertical, a column when horizontal.
 * As the list scrolls on, the content's y grows or its x falls. A geometry has to be valid before
 * use, since the code divides by the pitch and by perLine.
 */
#include "ui/lists/grid_geometry.h"

namespace tarn::ReuseContent {
namespace {

// Truncating division. Sums and products of its results stay in doubles, where they cannot overflow.
double Div(double length, int pitch) {
    return TruncateToInt(length) / pitch;
}

}  // namespace

Pitch Pitch::Of(Vector2 cellSize, Vector2 spacing) {
    // The sum is truncated, not its parts: 100.6 + 4.7 gives 105, not 104.
    return {TruncateToInt(cellSize.x + spacing.x), TruncateToInt(cellSize.y + spacing.y)};
}

int CellsWithin(float length, int pitch) {
    return TruncateToInt(length) / pitch;
}

int CellsCovering(float length, int pitch) {
    // The added 1 is the spare line: a view of 350 at a pitch of 100 gives ceil(4.5) = 5.
    return CeilToInt(length / static_cast<float>(pitch) + 1.0);
}

int LinesFor(int count, int perLine) {
    return CeilToInt(static_cast<double>(std::max(count, 0)) / perLine);
}

GridGeometry GridGeometry::Fit(bool vertical, Pitch pitch, Vector2 viewSize) {
    if (!pitch.IsValid()) return {vertical, pitch};
    if (vertical) return {true, pitch, CellsWithin(viewSize.x, pitch.x), CellsCovering(viewSize.y, pitch.y)};
    return {false, pitch, CellsWithin(viewSize.y, pitch.y), CellsCovering(viewSize.x, pitch.x)};
}

int GridGeometry::CellsFor(int count) const {
    return Clamp(count, 0, TruncateToInt(double(perLine) * linesAlive));
}

Vector2 GridGeometry::ContentSize(int count) const {
    const int lines = LinesFor(count, perLine);
    return Vector2(pitch.x, pitch.y) * (vertical ? Vector2(perLine, lines) : Vector2(lines, perLine));
}

Vector3 GridGeometry::PositionOf(int entry) const {
    const int line = entry / perLine, place = entry % perLine;
    return vertical ? pitch.At(place, line) : pitch.At(line, place);
}

int GridGeometry::EntryAt(Vector3 position) const {
    const double column = Div(position.x, pitch.x), row = Div(-position.y, pitch.y);
    return TruncateToInt(vertical ? std::abs(row) * perLine + column : column * perLine + row);
}

EntryWindow GridGeometry::WindowAt(Vector2 contentPosition, int count, Vector2 viewSize) const {
    // A row is kept until it is half a row out of sight, unless the rows alive would then end above the
    // view's bottom edge; a column goes at once.
    double line = Div(std::max(-contentPosition.x, 0.0f), pitch.x);
    if (vertical) {
        const double kept = Div(std::max(contentPosition.y - pitch.y * 0.5, 0.0), pitch.y);
        const double bottom = std::ceil((double(contentPosition.y) + viewSize.y) / pitch.y);
        // With a pitch of 100, a view of 390 and 5 rows alive, an offset of 140 gives kept 0 and
        // bottom 6. Rows 0 to 4 would end at 500, short of the view's edge at 530, so the window
        // starts at row 1.
        line = std::max(kept, bottom - linesAlive);
    }
    const int cells = CellsFor(count);
    // Near the end the window moves back to stay full, even to the middle of a line: 20 entries
    // with 15 cells start at 5 at the latest.
    const int first = Clamp(TruncateToInt(line * perLine), 0, count - cells);
    return {first, first + cells};
}

Vector3 GridGeometry::ScrollGoal(int entry, int count, Vector2 viewSize) const {
    const int linesInView = vertical ? CellsWithin(viewSize.y, pitch.y) : CellsWithin(viewSize.x, pitch.x);
    const int line = Clamp(entry / perLine, 0, LinesFor(count, perLine) - linesInView);
    return vertical ? pitch.At(0, -line) : pitch.At(-line, 0);
}

Vector3 GridGeometry::HeldAtEnd(Vector3 contentPosition, int count, Vector2 viewSize) const {
    // For those 7 lines at a pitch of 100 and a view of 350, the end is at 350, so a goal of 400
    // is held there. Content shorter than the view gives 0.
    const Vector2 end = glm::max(ContentSize(count) - viewSize, Vector2(0));
    if (vertical)
        contentPosition.y = std::min(contentPosition.y, end.y);
    else
        contentPosition.x = std::max(contentPosition.x, -end.x);
    return contentPosition;
}

}  // namespace tarn::ReuseContent
