#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/ui/text/font.h"

namespace tarn {

class PixelTexture;

// Both include an empty rim of one pixel.
struct Glyph {
    Rect box;  // in pixels, from the pen on the baseline
    Rect uv;
};

// The one texture that holds the glyphs of every font, so that all labels can share a draw call. When it is
// full it starts afresh, and grows if that happens twice in a frame.
class GlyphSheet {
public:
    GlyphSheet();

    // Empty when there is no room even in the largest sheet.
    Glyph Get(Font& font, char32_t character, int pixelSize, FontStyle style);
    const std::shared_ptr<PixelTexture>& GetTexture() const { return texture_; }
    // Goes up when it starts afresh, which voids every glyph given out.
    int Edition() const { return edition_; }

    Event<> onStartedAfresh;

private:
    // A row of glyphs of about one height.
    struct Shelf {
        int y, height, used;
    };

    std::optional<glm::ivec2> Allocate(int width, int height);
    bool StartAfresh();
    Glyph Store(const GlyphBitmap& bitmap);

    std::shared_ptr<PixelTexture> texture_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Shelf> shelves_;
    std::int64_t lastFullFrame_ = -1;
    int edition_ = 0;
};

}  // namespace tarn
