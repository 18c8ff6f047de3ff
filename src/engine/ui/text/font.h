#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"

namespace tarn {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

inline bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldItalic;
}

// One drawn glyph: coverage bytes, top row first, placed from the pen on the baseline.
struct GlyphBitmap {
    int left = 0, top = 0, width = 0, height = 0;
    Bytes coverage;
};

// A typeface, from a ".ttf", ".otf" or ".ttc" file. A character that it lacks comes from the default font.
// Measures are for a font size of 1. Main thread only.
class Font final : public Asset {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // What bold adds to a stroke and to the advance.
    static constexpr float kBoldWeight = 0.04f;

    // Throws when the bytes are not a scalable font.
    explicit Font(Bytes file);
    ~Font() override;

    // The system's Chinese and Latin font. Throws when it is not installed.
    static const std::shared_ptr<Font>& Default();

    float Ascent() const;
    float LineHeight() const;
    float Advance(char32_t character);
    GlyphBitmap Draw(char32_t character, int pixelSize, FontStyle style);

private:
    struct Face;
    Face& FaceFor(char32_t character);

    std::unique_ptr<Face> face_;
};

}  // namespace tarn
