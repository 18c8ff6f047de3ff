/*
 * Loads a typeface with FreeType, measures its characters and draws them as coverage bitmaps. Each
 * font owns a Face, which keeps the file's bytes, the library handle and the advances found so
 * far. Advance and Draw both go through FaceFor, which turns to the default font for a missing
 * character, so one font's call may use another's Face.
 */
#include "engine/ui/text/font.h"

#include <array>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/services.h"

namespace tarn {
namespace {

// In 16.16 fixed point, 0x10000 is 1 and 0x3600 is about 0.21, so a point 100 above the baseline
// moves 21 to the right.
constexpr FT_Matrix kItalicSlant{0x10000, 0x3600, 0, 0x10000};

struct DefaultFont {
    DefaultFont() { font->SetName("Default"); }
    std::shared_ptr<Font> font = std::make_shared<Font>(Files::ReadBytes(Font::kDefaultPath));
};

}  // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    float InEms(FT_Long fontUnits) const { return static_cast<float>(fontUnits) / handle->units_per_EM; }

    // FreeType reads from these bytes without copying them, so they must stay in place as long as
    // the handle is open.
    Bytes file;
    FT_Library library = nullptr;
    FT_Face handle = nullptr;  // goes with the library
    // The size last set on the handle. It is kept here, not in the Font, because several fonts may
    // draw with the default font's Face.
    int pixelSize = 0;
    // 0 until first asked for.
    std::array<float, 128> asciiAdvances{};
    std::unordered_map<char32_t, float> otherAdvances;
};

Font::Font(Bytes file) : face_(std::make_unique<Face>()) {
    Face& face = *face_;
    face.file = std::move(file);
    // FreeType returns 0 for success, and the chain stops at the first failure. InEms divides by
    // units_per_EM, hence the last test.
    if (FT_Init_FreeType(&face.library) ||
        FT_New_Memory_Face(face.library, face.file.data(), std::ssize(face.file), 0, &face.handle) ||
        !FT_IS_SCALABLE(face.handle) || face.handle->units_per_EM == 0) {
        throw Error("It is not a scalable font");
    }
}

Font::~Font() = default;

const std::shared_ptr<Font>& Font::Default() {
    return Service<DefaultFont>().font;
}

float Font::Ascent() const {
    return face_->InEms(face_->handle->ascender);
}

float Font::LineHeight() const {
    return face_->InEms(face_->handle->height);
}

Font::Face& Font::FaceFor(char32_t character) {
    // Index 0 means that the font has no such character.
    return FT_Get_Char_Index(face_->handle, character) ? *face_ : *Default()->face_;
}

float Font::Advance(char32_t character) {
    float& advance = character < 128 ? face_->asciiAdvances[character] : face_->otherAdvances[character];
    if (advance == 0) {
        const Face& face = FaceFor(character);
        FT_Fixed units = 0;
        // Unscaled advances are in font units: 512 in a font with 1024 to the em becomes 0.5.
        FT_Get_Advance(face.handle, FT_Get_Char_Index(face.handle, character), FT_LOAD_NO_SCALE, &units);
        advance = face.InEms(units);
    }
    return advance;
}

// A glyph that the file has damaged comes out empty.
GlyphBitmap Font::Draw(char32_t character, int pixelSize, FontStyle style) {
    Face& face = FaceFor(character);
    if (std::exchange(face.pixelSize, pixelSize) != pixelSize) FT_Set_Pixel_Sizes(face.handle, 0, pixelSize);
    if (FT_Load_Char(face.handle, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) return {};

    const FT_GlyphSlot slot = face.handle->glyph;
    if (IsBold(style)) {
        // Outlines are in 64ths of a pixel. At 50 pixels this is 128, or 2 pixels across, and half
        // that in height.
        const auto weight = static_cast<FT_Pos>(pixelSize * kBoldWeight * 64);
        FT_Outline_EmboldenXY(&slot->outline, weight, weight / 2);
    }
    // Relies on the order of FontStyle, where Italic and BoldItalic come last.
    if (style >= FontStyle::Italic) FT_Outline_Transform(&slot->outline, &kItalicSlant);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

    const FT_Bitmap& drawn = slot->bitmap;
    GlyphBitmap glyph{slot->bitmap_left, slot->bitmap_top, static_cast<int>(drawn.width),
                      static_cast<int>(drawn.rows)};
    for (int row = 0; row < glyph.height; ++row) {
        // The pitch can be larger than the width, so rows are copied one by one to pack them.
        const unsigned char* pixels = drawn.buffer + row * drawn.pitch;
        glyph.coverage.insert(glyph.coverage.end(), pixels, pixels + glyph.width);
    }
    return glyph;
}

}  // namespace tarn
