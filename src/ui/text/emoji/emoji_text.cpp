/*
 * Lays out and draws a label in which a known emoji code has become the placeholder "$$" and a
 * link tag a colour tag. The two conversions run in a fixed order, links first and emoji second,
 * so a position in the laid-out text is led back through EmojiReplacement and then through the
 * link map. FillMesh draws the result and gives the links the boxes that OnPointerClick tests
 * later. StripLength runs the same conversions on its caller's string to find where to cut it.
 */
#include "ui/text/emoji/emoji_text.h"

#include <numeric>

#include "engine/base/strings.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "ui/text/emoji/line_splitter.h"
#include "ui/text/pattern.h"

namespace tarn {
namespace {

// Turns the quad of a placeholder's first glyph into the picture, centred on both glyphs.
void ShapePicture(std::span<UiVertex> quad, const TextCharacter& first, const EmojiRect& emoji) {
    // The right edge of the first glyph is the middle of the pair. With glyphs 10 wide the picture
    // is 2 * 10 * 1.1 = 22 wide.
    const Vector2 center(first.cursor.x + first.width, BoundsOf(quad).Center().y);
    const float width = 2 * first.width * EmojiText::ICON_SCALE_OF_DOUBLE_SYMBOLE;
    const float aspect = emoji.height / emoji.width;
    // A rectangle of zero width makes the quotient infinite or not a number, and the picture is
    // then square.
    const Vector2 size(width, std::isfinite(aspect) ? width * aspect : width);

    constexpr Vector2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        quad[i].position = Vector3(center + (kCorners[i] - 0.5f) * size, 0);
        quad[i].uv1 = Vector2(emoji.x, emoji.y) + kCorners[i] * Vector2(emoji.width, emoji.height);
    }
}

}  // namespace

std::vector<EmojiMatch> EmojiText::GetEmojiMatches(std::string_view txt) {
    return FindEmoji(DecodeUtf8(txt));
}

std::string EmojiText::ConvertToEmojiText(std::string_view txt) {
    return EncodeUtf8(EmojiReplacement(DecodeUtf8(txt)).display.text);
}

std::string EmojiText::GetLinkText(const std::string& outputText, std::vector<int>& displayToInputMap) {
    const std::u32string input = DecodeUtf8(outputText);
    if (!RichText()) {
        m_HrefInfos.clear();
        // One entry more than there are characters, for the caret behind the last: "abc" gives 0,
        // 1, 2, 3.
        displayToInputMap.resize(input.size() + 1);
        std::iota(displayToInputMap.begin(), displayToInputMap.end(), 0);
        return outputText;
    }
    LinkConversion converted = ConvertLinks(input, LinkMarkup::Link);
    m_HrefInfos = std::move(converted.links);
    displayToInputMap = std::move(converted.displayToInput);
    return EncodeUtf8(converted.text);
}

std::string EmojiText::linkText() {
    std::vector<int> map;
    return GetLinkText(GetText(), map);
}

TextSource EmojiText::LaidOutText() {
    return EmojiReplacement(DecodeUtf8(linkText())).display;
}

void EmojiText::FillMesh(MeshBuilder& mesh) {
    // linkText also refills m_HrefInfos, so the links taken over below belong to the very text
    // that is laid out here.
    const EmojiReplacement emoji(DecodeUtf8(linkText()));
    TextGenerator& generator = Generator();
    generator.Generate(emoji.display, Settings());

    const std::span vertices(generator.Vertices());
    size_t added = 0;
    // The quads up to a placeholder's first glyph are copied, and the last of them is reshaped.
    // For "a$$b" the first round adds vertices 0 to 7, reshapes 4 to 7 and goes on at 12, where
    // "b" begins.
    for (size_t i = 0; i < emoji.codes.size(); ++i) {
        const TextCharacter& first = generator.Characters()[emoji.display.units[i].start];
        if (first.quad < 0) continue;
        const size_t start = 4 * first.quad;
        mesh.AddQuads(vertices.subspan(added, start + 4 - added));
        ShapePicture(mesh.Vertices().last(4), first, GetEmojiTable().at(emoji.codes[i].value));
        added = start + 8;  // the second glyph is left out
    }
    mesh.AddQuads(vertices.subspan(added));

    shownLinks_ = std::exchange(m_HrefInfos, {});
    // Link positions count in the text that still holds the codes. Behind one "[smile]", seven
    // characters that became two, a link at 22 is at 17 in the display text.
    for (HrefInfo& link : shownLinks_) {
        const TextRange text{emoji.ToDisplay(link.startIndex),
                             emoji.ToDisplay(link.startIndex + link.lenght)};
        link.boxes = BoxesAround(text, generator);
    }
}

void EmojiText::Rebuild(RebuildStage stage) {
    Text::Rebuild(stage);
    if (stage != RebuildStage::PreRender || GetRenderer().culled) return;
    if (const Ref<Canvas> canvas = GetCanvas()) canvas->EnableUvChannel(1);
}

void EmojiText::OnPointerClick(PointerData& data) {
    if (const auto target = TappedLink(shownLinks_, GetLayoutRect(), data))
        TextClickEvent::Raise(onLinkClick, *target);
}

std::vector<std::string> EmojiText::StripLength(std::string str, int maxWidth) {
    std::vector<int> displayToInput;
    const EmojiReplacement emoji(DecodeUtf8(GetLinkText(str, displayToInput)));
    // Measuring with a separate generator leaves the label's own layout as it was.
    TextGenerator measured;
    measured.LayOut(emoji.display, Settings());

    const std::u32string input = DecodeUtf8(str);
    std::vector<std::string> pieces;
    int start = 0;
    for (const int cut : FindCuts(measured.Characters(), emoji, displayToInput, maxWidth)) {
        // Pieces come from the caller's string, so they keep their tags and codes. Cuts at 4 and 9
        // give 0 to 4, 4 to 9 and the rest.
        pieces.push_back(Utf8Slice(input, {std::exchange(start, cut), cut}) + "\n");
    }
    pieces.push_back(EncodeUtf8(input.substr(start)));
    return pieces;
}

}  // namespace tarn
