#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/ui/text/font.h"

namespace tarn {

// clang-format off
enum class TextAlignment {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
};
// clang-format on

// Where an alignment lies in its rectangle: 0, 0.5 or 1 from the left and from the top.
inline Vector2 ShareFromTopLeft(TextAlignment alignment) {
    const int place = Clamp(static_cast<int>(alignment), 0, 8);
    return Vector2(place % 3, place / 3) * 0.5f;
}

enum class HorizontalOverflow { Wrap, Overflow };
// Truncating drops whole lines, and never the first.
enum class VerticalOverflow { Truncate, Overflow };

struct TextSettings {
    std::shared_ptr<Font> font;  // null for the default
    int fontSize = 20;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Colors::kWhite;
    float lineSpacing = 1;
    bool richText = true;
    TextAlignment alignment = TextAlignment::TopLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;

    Rect bounds;
    // Glyphs are drawn for this many pixels per unit. It changes no measure and no line break.
    float pixelsPerUnit = 1;
};

}  // namespace tarn
