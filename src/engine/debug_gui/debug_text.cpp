/*
 * Arranges text into blocks of placed letters, caches them by font size, wrap width and text, and
 * draws them as textured quads into a Dear ImGui list. Controls call LayOut and then Draw; EndPass
 * drops the blocks that went unused. A block holds positions only, and its glyphs come from the
 * sheet at drawing time.
 */
#include "engine/debug_gui/debug_text.h"

#include "engine/base/strings.h"
#include "engine/debug_gui/imgui_values.h"
#include "engine/render/pixel_texture.h"
#include "engine/ui/text/text_generator.h"

namespace tarn {
namespace {

constexpr int kMaxFontSize = 256;

DebugText::Block Arrange(std::string_view text, int fontSize, float wrapWidth) {
    const bool wraps = std::isfinite(wrapWidth);
    const TextSource source{DecodeUtf8(text)};
    TextGenerator generator;
    generator.LayOut(source,
                     {.fontSize = fontSize,
                      .richText = false,
                      .horizontalOverflow = wraps ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow,
                      .verticalOverflow = VerticalOverflow::Overflow,
                      .bounds = {0, 0, wraps ? wrapWidth : 0, 0}});

    // The generator's y points up from the top of the text, so a last line with its bottom at -48
    // gives a height of 48.
    DebugText::Block block{.size = {0, -generator.Lines().back().Bottom()}, .fontSize = fontSize};
    for (size_t i = 0; i < source.text.size(); ++i) {
        // Spaces and control characters need no quad, and trailing ones do not widen the block.
        if (source.text[i] <= U' ') continue;
        const TextCharacter& placed = generator.Characters()[i];
        block.letters.push_back(
            {source.text[i], {placed.cursor.x, -generator.Lines()[placed.line].baseline}});
        block.size.x = std::max(block.size.x, placed.cursor.x + placed.width);
    }
    return block;
}

}  // namespace

const DebugText::Block& DebugText::LayOut(std::string_view text, int fontSize, float wrapWidth) {
    fontSize = std::clamp(fontSize, 1, kMaxFontSize);
    Block& block = blocks_[fmt::format("{} {} {}", fontSize, wrapWidth, text)];
    // A font size of 0 marks an entry just created, since the clamp above keeps real sizes at 1 or
    // more.
    if (block.fontSize == 0) block = Arrange(text, fontSize, wrapWidth);
    block.used = true;
    return block;
}

void DebugText::Draw(ImDrawList& list, const Block& block, Vector2 topLeft, Color color) {
    // One font size of margin, because a letter reaches above and below the baseline that is
    // compared.
    const float first = list.GetClipRectMin().y - block.fontSize;
    const float last = list.GetClipRectMax().y + block.fontSize;
    if (topLeft.y > last || topLeft.y + block.size.y < first) return;

    Font& font = *Font::Default();
    Texture* const texture = sheet_.GetTexture().get();
    list.PushTextureID(texture);
    for (const Letter& letter : block.letters) {
        const Vector2 pen = glm::round(topLeft + letter.pen);
        if (pen.y < first) continue;
        // Letters run from the top line down, so none after this one can be visible.
        if (pen.y > last) break;
        const auto [box, uv] = sheet_.Get(font, letter.character, block.fontSize, FontStyle::Normal);
        // Room for the two triangles and four corners that PrimRectUV writes.
        list.PrimReserve(6, 4);
        list.PrimRectUV({pen.x + box.x, pen.y - box.y}, {pen.x + box.Max().x, pen.y - box.Max().y},
                        ToImGui(uv.Min()), ToImGui(uv.Max()), ToImGui(color));
    }
    list.PopTextureID();
}

void DebugText::EndPass() {
    for (auto each = blocks_.begin(); each != blocks_.end();) {
        // Reads the mark and clears it for the next pass in one step.
        each = std::exchange(each->second.used, false) ? std::next(each) : blocks_.erase(each);
    }
}

}  // namespace tarn
