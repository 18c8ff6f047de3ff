/*
 * Checks how text becomes lines and quads: where lines break, which tags are obeyed, and how
 * colour, alignment, truncation and pixel density affect the result. Most tests go through Drawn,
 * which generates with the fixture's settings and writes the visible characters as a string. The
 * generator keeps the last result, so a test can look at its characters, lines and vertices
 * afterwards. Settings also persist between calls within a test.
 */
#include "engine/ui/text/text_generator.h"

#include "engine/base/strings.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

// At the font size of 20 an ideograph is 20 wide.
class TextGeneratorTest : public EngineTest {
protected:
    // The characters that got a quad, with "|" between the lines.
    std::string Drawn(const std::u32string& text) {
        generator.Generate({text}, settings);
        std::u32string drawn;
        int line = 0, quads = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const TextCharacter& character = generator.Characters()[i];
            if (character.quad < 0) continue;
            // Quads are numbered in text order without gaps, so a character's vertices start at
            // four times its quad.
            EXPECT_EQ(character.quad, quads++);
            // One bar is added for each line passed since the last drawn character, so an empty
            // line shows as two: "a||b".
            drawn.append(character.line - line, '|') += text[i];
            line = character.line;
        }
        EXPECT_EQ(std::ssize(generator.Vertices()), 4 * quads);
        return EncodeUtf8(drawn);
    }

    TextSettings settings{.bounds = {0, 0, 80, 500}};
    TextGenerator generator;
};

TEST_F(TextGeneratorTest, LinesBreakWhereTheirScriptAllows) {
    // Four ideographs fit in the width of 80. Spaces get no quad, and those at a line's end do not
    // push it over. The full stop may not begin a line and so takes 四 down with it, while an
    // opening bracket may not end one. A word moves down whole unless it is wider than a line by
    // itself.
    const std::pair<const char32_t*, const char*> cases[] = {
        {U"sail to port", "sailto|port"},
        {U"north-west", "north-|west"},
        {U"一二三四五", "一二三四|五"},
        {U"一二三四。五", "一二三|四。五"},
        {U"一二三（四）", "一二三|（四）"},
        {U"一二三abcd", "一二三|abcd"},
        {U"mmmmmmmmm", "mmmm|mmmm|m"},
        {U"一二三四     五", "一二三四|五"},
        {U"a\n\nb", "a||b"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Drawn(text), lines);

    // Even with no width a line takes one character, so the breaking always moves forward.
    settings.bounds.width = 0;
    EXPECT_EQ(Drawn(U"ab"), "a|b");
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    EXPECT_EQ(Drawn(U"ab cd"), "abcd");
}

TEST_F(TextGeneratorTest, OnlyWellFormedTagsWithPartnersAreTags) {
    settings.bounds.width = 1000;
    // Pairs may overlap, as in the second case. A tag without a partner, with an unknown name or
    // with a bad value stays as plain text. A quad tag is drawn at its "<", which is why that
    // character appears in the last case.
    const std::pair<const char32_t*, const char*> cases[] = {
        {U"<b>a<i>b</i></b><color=red>c</color><size=9>d</size>", "abcd"},
        {U"<b>a<i>b</b>c</i>", "abc"},
        {U"<b>a", "<b>a"},
        {U"a</b><u>b</u>", "a</b><u>b</u>"},
        {U"<color=nope>a</color>", "<color=nope>a</color>"},
        {U"1<2<b>3</b>", "1<23"},
        {U"a<quad size=30/>b", "a<b"},
    };
    for (const auto& [text, drawn] : cases) EXPECT_EQ(Drawn(text), drawn);

    settings.richText = false;
    EXPECT_EQ(Drawn(U"<b>a</b>"), "<b>a</b>");
}

TEST_F(TextGeneratorTest, TagsNestAndKeepTheLabelsAlpha) {
    settings.color = {1, 1, 1, 0.5f};
    Drawn(U"<color=#ff0000><color=#0000ff>a</color>b</color>c");
    // Vertices 0, 4 and 8 are the first corners of a, b and c. The alpha of 0.5 becomes 128 of
    // 255, also under tags that name a colour without alpha.
    EXPECT_EQ(generator.Vertices()[0].color, Color32(0, 0, 255, 128));
    EXPECT_EQ(generator.Vertices()[4].color, Color32(255, 0, 0, 128));
    EXPECT_EQ(generator.Vertices()[8].color, Color32(255, 255, 255, 128));

    Drawn(U"<quad size=30 width=2/>");
    // The width is a factor of the size: 2 * 30 = 60.
    EXPECT_EQ(BoundsOf(generator.Vertices()).Size(), Vector2(60, 30));
    EXPECT_GE(generator.Lines()[0].height, 30);
}

TEST_F(TextGeneratorTest, AlignmentPlacesTheBlock) {
    const float height = 20 * Font::Default()->LineHeight();
    // The cursor is the top left of the character, with y upward in a box of 80 by 500. Centred,
    // the glyph starts at (80 - 20) / 2 = 30.
    const std::pair<TextAlignment, Vector2> cases[] = {{TextAlignment::TopLeft, {0, 500}},
                                                       {TextAlignment::Center, {30, 250 + height / 2}},
                                                       {TextAlignment::BottomRight, {60, height}}};
    for (const auto& [alignment, cursor] : cases) {
        settings.alignment = alignment;
        Drawn(U"海");
        EXPECT_LT(glm::distance(generator.Characters()[0].cursor, cursor), 0.01f);
    }
}

TEST_F(TextGeneratorTest, TruncationKeepsWholeLinesAndThePreferredSizeFitsAll) {
    const std::u32string text = U"一二三四五六七八九";
    settings.bounds.height = 1;
    // The first line stays even when the height is too small for it.
    EXPECT_EQ(Drawn(text), "一二三四");
    EXPECT_EQ(generator.VisibleCount(), 4);

    settings.lineSpacing = 1.5f;
    settings.bounds.height = TextGenerator::PreferredSize({text}, settings, 1);
    EXPECT_EQ(Drawn(text), "一二三四|五六七八|九");
    // Two units short of the full height, the third line is dropped whole.
    settings.bounds.height -= 2;
    EXPECT_EQ(Drawn(text), "一二三四|五六七八");
    // The preferred width ignores wrapping: 9 * 20 = 180.
    EXPECT_EQ(TextGenerator::PreferredSize({text}, settings, 0), 180);
}

TEST_F(TextGeneratorTest, ADenserCanvasGetsLargerGlyphsInTheSamePlace) {
    Drawn(U"海");
    // A copy, because the next Drawn generates anew in the same generator.
    const std::vector<UiVertex> coarse = generator.Vertices();
    settings.pixelsPerUnit = 3;
    Drawn(U"海");
    const std::vector<UiVertex>& fine = generator.Vertices();
    EXPECT_LT(glm::distance(BoundsOf(fine).Center(), BoundsOf(coarse).Center()), 1.5f);
    EXPECT_GT(fine[1].uv0.x - fine[0].uv0.x, 2.5f * (coarse[1].uv0.x - coarse[0].uv0.x));
}

}  // namespace
}  // namespace tarn
