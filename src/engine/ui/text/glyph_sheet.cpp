/*
 * Packs drawn glyphs into one texture and remembers where each went. Get looks a glyph up by key;
 * on a miss it has the font draw it, and Store copies it to a place from Allocate. Allocate fills
 * shelves from left to right and opens new ones above the last. If nothing fits, StartAfresh drops
 * all glyphs, and holders learn of it from the edition or the event.
 */
#include "engine/ui/text/glyph_sheet.h"

#include "engine/base/time.h"
#include "engine/render/pixel_texture.h"

namespace tarn {
namespace {

constexpr int kFirstSide = 1024, kMaxSide = 4096;

}  // namespace

GlyphSheet::GlyphSheet()
    : texture_(std::make_shared<PixelTexture>(kFirstSide, kFirstSide, TextureFormat::Alpha8)) {}

Glyph GlyphSheet::Get(Font& font, char32_t character, int pixelSize, FontStyle style) {
    // The character takes the low 21 bits, the style 2 and the pixel size 9, so sizes must stay
    // below 512 for keys to differ.
    const std::uint64_t key = static_cast<std::uint64_t>(font.GetInstanceId()) << 32 |
                              static_cast<std::uint32_t>(pixelSize) << 23 |
                              static_cast<std::uint32_t>(style) << 21 | character;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    const Glyph glyph = Store(font.Draw(character, pixelSize, style));
    // Entered only after Store, which may have cleared the map.
    return glyphs_[key] = glyph;
}

Glyph GlyphSheet::Store(const GlyphBitmap& bitmap) {
    const glm::ivec2 size(bitmap.width + 2, bitmap.height + 2);
    std::optional<glm::ivec2> corner = Allocate(size.x, size.y);
    while (!corner && StartAfresh()) corner = Allocate(size.x, size.y);
    if (!corner) return {};

    const std::span<std::uint8_t> pixels = texture_->EditData();
    for (int row = 0; row < bitmap.height; ++row) {
        // The bitmap's top row goes to the highest y. With a height of 10 and a corner at y 0, row
        // 0 goes to 10 and row 9 to 1, which leaves 0 and 11 as the rim.
        const int y = corner->y + bitmap.height - row;
        std::copy_n(bitmap.coverage.data() + row * bitmap.width, bitmap.width,
                    &pixels[y * texture_->Width() + corner->x + 1]);
    }
    const Vector2 min(bitmap.left - 1, bitmap.top - bitmap.height - 1);
    return {
        Rect::FromCorners(min, min + Vector2(size)),
        Rect::FromCorners(Vector2(*corner) / texture_->Size(), Vector2(*corner + size) / texture_->Size())};
}

std::optional<glm::ivec2> GlyphSheet::Allocate(int width, int height) {
    const int side = texture_->Width();
    // Rounds up to a multiple of 4, so heights 13 to 16 share a shelf.
    const int shelfHeight = (height + 3) / 4 * 4;
    for (Shelf& shelf : shelves_) {
        if (shelf.height != shelfHeight || shelf.used + width > side) continue;
        return glm::ivec2(std::exchange(shelf.used, shelf.used + width), shelf.y);
    }
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (y + shelfHeight > side || width > side) return std::nullopt;
    shelves_.push_back({y, shelfHeight, width});
    return glm::ivec2(0, y);
}

bool GlyphSheet::StartAfresh() {
    // The exchange yields the frame of the previous restart, so a second one in the same frame
    // doubles the side.
    const bool again = std::exchange(lastFullFrame_, Time::FrameCount()) == Time::FrameCount();
    const int side = texture_->Width() * (again ? 2 : 1);
    if (side > kMaxSide) return false;
    texture_->Resize(side, side);
    glyphs_.clear();
    shelves_.clear();
    ++edition_;
    onStartedAfresh();
    return true;
}

}  // namespace tarn
