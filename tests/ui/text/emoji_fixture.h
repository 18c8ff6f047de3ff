#pragma once

#include "engine/ui/canvas/canvas_renderer.h"
#include "support/ui_test.h"
#include "ui/text/emoji/emoji_text.h"

namespace tarn {

// With the emoji "[ok]", and "[wide]" which is half as high as it is wide.
class EmojiFixture : public UiTest {
protected:
    EmojiFixture() {
        GetEmojiTable() = {{"[ok]", {0.5f, 0.5f, 0.25f, 0.25f}}, {"[wide]", {0.25f, 0.25f, 0.5f, 0.25f}}};
    }

    static float PlaceholderWidth() { return 2 * 20 * Font::Default()->Advance('$'); }

    // Where the label draws pictures, in its own space.
    static std::vector<Rect> PicturesOf(EmojiText& label) {
        const std::span<const UiVertex> vertices = label.GetRenderer().GetMesh().Vertices();
        std::vector<Rect> pictures;
        for (size_t i = 0; i < vertices.size(); i += 4) {
            if (vertices[i].uv1 != Vector2(0)) pictures.push_back(BoundsOf(vertices.subspan(i, 4)));
        }
        return pictures;
    }
};

}  // namespace tarn
