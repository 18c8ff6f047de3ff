#pragma once

#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/color.h"
#include "engine/ui/text/glyph_sheet.h"

struct ImDrawList;

namespace tarn {

// The debug GUI's lettering. Dear ImGui bakes its fonts ahead, which is far too slow for Chinese at several
// sizes, so glyphs come on demand from a sheet of our own.
class DebugText {
public:
    struct Letter {
        char32_t character;
        Vector2 pen;  // on the baseline, from the block's top left
    };
    struct Block {
        std::vector<Letter> letters;
        Vector2 size{0};
        int fontSize = 0;
        bool used = false;
    };

    // The result lasts until the pass ends.
    const Block& LayOut(std::string_view text, int fontSize,
                        float wrapWidth = std::numeric_limits<float>::infinity());
    void Draw(ImDrawList& list, const Block& block, Vector2 topLeft, Color color);
    // Forgets the blocks that were not asked for since the last call.
    void EndPass();

private:
    GlyphSheet sheet_;
    std::unordered_map<std::string, Block> blocks_;
};

}  // namespace tarn
