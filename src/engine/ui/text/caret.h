#pragma once

#include "engine/ui/text/text_generator.h"

// Carets and selections in laid-out text. A position is the number of characters before it; one beyond the
// text counts as its end.
namespace tarn::Caret {

// The position before the character under a point, or after it when the point is in its right half.
int PositionAt(const TextGenerator& text, Vector2 point, bool multiLine);
// The nearest position on the line above or below; the start or end of the text when there is no such line.
int LineUp(const TextGenerator& text, int position);
int LineDown(const TextGenerator& text, int position);
// The first and last positions on the line of `position`.
TextRange LineAround(const TextGenerator& text, int position);

// Moves the range that is shown as little as it takes to hold the caret, and makes it as long as fits the
// text's extents. It never ends inside a unit.
TextRange ScrollTo(const TextGenerator& text, TextRange shown, int position, bool multiLine);

void AddCaret(MeshBuilder& mesh, const TextGenerator& text, int position, float width, Color32 color);
// One rectangle for each line.
void AddSelection(MeshBuilder& mesh, const TextGenerator& text, TextRange selected, Color32 color);

}  // namespace tarn::Caret
