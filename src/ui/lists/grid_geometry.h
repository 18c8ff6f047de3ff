#pragma once

#include "engine/base/math.h"

// The arithmetic of the recycling lists. Their content has its origin at the top left, so rows run towards
// negative y; the content's own y grows, or its x falls, as the list scrolls towards its end.
namespace tarn::ReuseContent {

// The distance from one cell to the next, in whole units.
struct Pitch {
    int x = 0, y = 0;

    static Pitch Of(Vector2 cellSize, Vector2 spacing);

    bool IsValid() const { return x >= 1 && y >= 1; }
    Vector3 At(double column, double row) const { return {column * x, -row * y, 0}; }
};

// The entries that have cells: first <= index < end.
struct EntryWindow {
    int first = 0, end = 0;

    bool operator==(const EntryWindow&) const = default;
};

// The cells that fit wholly into a length, and those that it takes to cover it at any offset.
int CellsWithin(float length, int pitch);
int CellsCovering(float length, int pitch);
// The lines that `count` entries fill.
int LinesFor(int count, int perLine);

// A grid whose lines (rows when it is vertical, else columns) follow one another in the scrolling direction.
// All but Fit need a valid one.
struct GridGeometry {
    bool vertical = true;
    Pitch pitch;
    int perLine = 0, linesAlive = 0;

    static GridGeometry Fit(bool vertical, Pitch pitch, Vector2 viewSize);

    bool IsValid() const { return pitch.IsValid() && perLine >= 1 && linesAlive >= 1; }
    int CellsFor(int count) const;
    Vector2 ContentSize(int count) const;
    Vector3 PositionOf(int entry) const;
    int EntryAt(Vector3 position) const;
    // The lines that cover the view at this position of the content.
    EntryWindow WindowAt(Vector2 contentPosition, int count, Vector2 viewSize) const;
    // The content's position that puts the entry's line first, but not past the last full page.
    Vector3 ScrollGoal(int entry, int count, Vector2 viewSize) const;
    // The position held back so far that the list's end comes no further than the view's far edge, where the
    // scroll view rests; one that shows the end with part of a row past it would be pulled back there.
    Vector3 HeldAtEnd(Vector3 contentPosition, int count, Vector2 viewSize) const;
};

}  // namespace tarn::ReuseContent
