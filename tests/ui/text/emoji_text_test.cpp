/*
 * Lays out labels with emoji codes and links, then checks the converted text, the picture quads in
 * the mesh, the drawn pixels, the tapped links and the cutting of text into pieces. A known code
 * is replaced by two dollar signs that reserve room, and its picture is drawn over them. Writing
 * text steps one frame, so the mesh is ready before it is read or tapped.
 */
#include "emoji_fixture.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_space.h"
#include "support/pixel_test.h"

namespace tarn {
namespace {

using namespace testing;

// Five ideographs wide, and between two pixels.
class EmojiTextTest : public EmojiFixture {
protected:
    EmojiTextTest() {
        label.onLinkClick->SetListener([this](std::string target) { taps += target; });
    }

    void Write(std::string text) {
        label.SetText(std::move(text));
        Step();
    }
    void TapAt(Vector2 local) { Click(LocalToScreen(label.GetLayoutRect(), local)); }

    // With the pivot at the top left, local x runs from 0 to 100 and y goes down from 0, hence the
    // negative heights in the taps.
    EmojiText& label =
        Show(
            R"({"name": "Chat", "rect": {"anchoredPosition": [0.3, 0.4], "pivot": [0, 1], "sizeDelta": [100, 200]},
        "components": {"EmojiText": {"lineSpacing": 2}}})")
            .Require<EmojiText>();
    std::string taps;
};

TEST_F(EmojiTextTest, OnlyKnownCodesAndWholeLinksAreConverted) {
    // Unknown codes stay as they are, and of "[[wide]]" only the inner brackets belong to the
    // code. A link needs its closing tag and a target without blanks, but its text may be empty.
    const std::pair<const char*, const char*> cases[] = {
        {"海[ok][no][o k][][[wide]]", "海$$[no][o k][][$$]"},
        {"<a link=x>a\n[ok]</a><a link=y></a>", "<color=#36d636>a\n$$</color><color=#36d636></color>"},
        {"<a link=x y>a</a>", "<a link=x y>a</a>"},
        {"<a link=x>a", "<a link=x>a"},
    };
    for (const auto& [text, laidOut] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.emojiText(), laidOut);
    }
    label.SetRichText(false);
    label.SetText("<a link=x>[ok]</a>");
    EXPECT_EQ(label.emojiText(), "<a link=x>$$</a>");
}

TEST_F(EmojiTextTest, EachPictureSitsOnItsPlaceholder) {
    Write("<b></b>一\u3000[ok]\n<a link=x>二</a>[wide]");
    const std::vector<Rect> pictures = PicturesOf(label);
    ASSERT_EQ(pictures.size(), 2u);
    // Four quads: two ideographs and two pictures. Tags, the wide blank and the line break add no
    // vertices.
    EXPECT_EQ(label.GetRenderer().GetMesh().VertexCount(), 4 * 4);
    EXPECT_NEAR(pictures[0].Center().x, 40 + PlaceholderWidth() / 2, 0.01);
    EXPECT_NEAR(pictures[0].width, 1.1 * PlaceholderWidth(), 0.01);
    EXPECT_NEAR(pictures[1].Center().x, 20 + PlaceholderWidth() / 2, 0.01);
    EXPECT_NEAR(pictures[1].height, pictures[1].width / 2, 0.01);
    EXPECT_LT(pictures[1].Max().y, label.Generator().Lines()[1].top);
    EXPECT_TRUE(label.GetCanvas()->HasUvChannel(1));
}

TEST_F(EmojiTextTest, TheShaderDrawsAPictureFromTheAtlasInItsOwnColours) {
    UseSample();
    const auto atlas = std::make_shared<PixelTexture>(8, 8);
    // The rectangle of "[ok]" starts at 0.5 and spans 0.25, which on 8 pixels means pixels 4 and 5
    // both ways.
    for (int i = 0; i < 4; ++i) atlas->SetPixel(4 + i % 2, 4 + i / 2, Colors::kRed);
    label.SetMaterial(Material::Create("TextEffect/EmojiText"));
    label.GetMaterial()->SetTexture("_EmojiTex", atlas);
    Write("<a link=x>■[ok]</a>");

    const auto screen = Graphics::CaptureScreen();
    EXPECT_THAT(screen->Pixel(646, 348), IsColor(*Color::Parse("#36d636")));
    EXPECT_THAT(screen->Pixel(640 + RoundToInt(PicturesOf(label).at(0).Center().x), 348),
                IsColor(Colors::kRed));
}

TEST_F(EmojiTextTest, ALineBreaksBetweenEmojiAndNeverInsideOne) {
    Write("一二三四[ok][ok][ok][ok][ok]");
    const std::vector<Rect> pictures = PicturesOf(label);
    ASSERT_EQ(pictures.size(), 5u);
    // The four ideographs leave 20 pixels, too few for an emoji, so picture 0 opens the second
    // line; four pictures fit there and picture 4 opens the third.
    for (const int first : {0, 4}) EXPECT_NEAR(pictures[first].Center().x, PlaceholderWidth() / 2, 0.01);
}

TEST_F(EmojiTextTest, AWrappedLinkIsTappedOnEitherLineEvenAfterMeasuring) {
    Write("[wide] <a link=A>一二三四</a>五<a link=B>[ok]</a>");
    EXPECT_GT(label.preferredHeight(), 60);
    // Measuring, converting and cutting other text must leave the link areas of the shown text
    // alone, because the taps below rely on them.
    label.emojiText();
    label.StripLength("other", 10);

    const float secondLine = label.Generator().Lines().at(1).top - 12;
    TapAt({50, -12});
    TapAt({10, secondLine});
    TapAt({50, secondLine});
    EXPECT_EQ(taps, "AAB");
    // The misses fall on the emoji before the first link, on the ideograph between the links and
    // in the gap between the lines.
    for (const Vector2& miss : {Vector2(10, -12), Vector2(30, secondLine), Vector2(50, -35)}) TapAt(miss);
    EXPECT_EQ(taps, "AAB");
}

TEST_F(EmojiTextTest, StripLengthKeepsEmojiAndLinksWhole) {
    // Each cut adds a line break to its piece. At width 45 two ideographs take 40 and a third
    // would make 60. An item wider than the limit still gets a piece of its own, so cutting goes
    // on, and a link stays whole even at 60 pixels.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"一二", 40, "一二"},
        {"", -1, ""},
        {"一二三四五", 45, "一二\n|三四\n|五"},
        {"一二", 5, "一\n|二\n|"},
        {"一[wide]二", 35, "一\n|[wide]\n|二"},
        {"[ok][ok]", 5, "[ok]\n|[ok]\n|"},
        {"一[ok]二", 50, "一\n|[ok]二"},
        {"一<a link=x>二三四</a>五六七", 45, "一<a link=x>二三四</a>\n|五六\n|七"},
        {"<a link=x>a</a><a link=y>b</a>", -1, "<a link=x>a</a>\n|<a link=y>b</a>\n|"},
    };
    for (const auto& [text, width, pieces] : cases)
        EXPECT_EQ(Join(label.StripLength(text, width), "|"), pieces);
}

TEST_F(EmojiTextTest, ABadRowStopsTheTableAndKeepsTheRowsBeforeIt) {
    // A repeated code or a cell that is no number stops the reading in the second row: the first
    // "[a]" keeps its 0.5, and "[c]" is not reached.
    for (const char* row : {"[a],0,0,1,1", "[b],0,x,1,1"}) {
        EmojiTable table;
        EXPECT_THROW(
            AddEmojiRows(table, {3, 5, Split(fmt::format("[a],0,0.5,1,1,{},[c],0,0,1,1", row), ",")}), Error);
        ASSERT_EQ(table.size(), 1u);
        EXPECT_EQ(table["[a]"].y, 0.5f);
    }
    EmojiTable table;
    EXPECT_THROW(AddEmojiRows(table, {1, 4, {"[a]", "0", "0", "1"}}), Error);
}

TEST_F(EmojiTextTest, HostileChatNeitherCrashesNorHangsAnyLabel) {
    std::vector<Text*> labels{&label};
    for (const char* type : {"HyperLinkImageText", "LinkImageText"}) {
        labels.push_back(
            &Show(fmt::format(R"({{"name": "A", "components": {{"{}": {{}}}}}})", type)).Require<Text>());
    }
    label.SetVerticalOverflow(VerticalOverflow::Overflow);

    for (const std::string piece :
         {"w", "[ok]", "[", "<", "<b>", "<a link=x>", "<a href=", "<a link=x><a link=y>[ok]</a></a>",
          "<quad ", "<quad =1 />", "[quad ", "<quad name=[ok] size=1e30 width=nan/>", "<size=-9>😀</size>",
          "\xff\xe4\xb8[ok]\xf0"}) {
        std::string text;
        while (text.size() < 100'000) text += piece;
        for (Text* each : labels) each->SetText(text);
        Step();
        for (const int width : {-1, 150}) {
            // The pieces without their breaks must give back the whole input, with malformed bytes
            // as decoding leaves them. Comparing inside EXPECT_TRUE keeps a failure from printing
            // both long texts.
            EXPECT_TRUE(ReplaceAll(Join(label.StripLength(text, width), ""), "\n", "") ==
                        EncodeUtf8(DecodeUtf8(text)))
                << piece;
        }
    }
}

}  // namespace
}  // namespace tarn
