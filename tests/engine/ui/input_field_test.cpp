/*
 * Drives an input field with simulated keys, clicks and drags, and compares the text it stores
 * with the text its label shows. The two part ways when the content is masked, still being
 * composed or longer than the visible room. The fixture shows a new field for each test and clicks
 * it, so typing reaches it from the first line on.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/input/text_entry.h"
#include "engine/ui/text/text.h"
#include "support/ui_test.h"

namespace tarn {
namespace {

using namespace testing;

// Five ideographs wide and two lines high, at the screen's origin.
class InputFieldTest : public UiTest {
protected:
    // The member initializer of `field` runs before this body, so the object is already there to
    // be clicked.
    InputFieldTest() { Click(field); }

    void PressAll(std::initializer_list<const char*> keys) {
        for (const char* key : keys) Press(key);
    }
    std::string Shown() { return field.label->GetText(); }

    InputField& field = Show(R"({"name": "Field", "rect": {"anchor": [0, 0], "sizeDelta": [100, 50]},
        "components": {"InputField": {"label": "@Text", "placeholder": "@Hint"}},
        "children": [{"name": "Hint", "components": {"Text": {"catchesPointer": false}}},
                     {"name": "Text", "rect": {"stretch": [0, 0, 0, 0]}, "components": {"Text": {}}}]})")
                            .Require<InputField>();
};

TEST_F(InputFieldTest, KeysEditByCodePoints) {
    Type("a海😀d");
    EXPECT_FALSE(field.placeholder->Enabled());
    // The caret steps before "d", Backspace takes the emoji whole although it is four bytes long,
    // and Delete at the start takes "a".
    PressAll({"Left", "Backspace", "Home", "Delete"});
    EXPECT_EQ(field.GetText(), "海d");

    PressAll({"Shift+Right", "Control+x", "End", "Control+v", "Control+v"});
    EXPECT_EQ(Clipboard::Get(), "海");
    EXPECT_EQ(field.GetText(), "d海海");
    // The second Backspace meets an empty text and must leave it so.
    PressAll({"Control+a", "Backspace", "Backspace"});
    EXPECT_TRUE(field.placeholder->Enabled());
}

TEST_F(InputFieldTest, ReturnKeepsTheEditAndEscapeTakesItBack) {
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](std::string text) { ended.push_back(text); });
    Type("one");
    Press("Return");
    // Return has ended the edit, so this is dropped. The next Return opens the field again without
    // reporting an end.
    Type("lost");
    Press("Return");
    Type(" two");
    Press("Escape");
    Click(field);
    Click({900, 600});
    EXPECT_THAT(ended, ElementsAre("one", "one", "one"));
}

TEST_F(InputFieldTest, ContentRulesAndTheLimitDropCharacters) {
    field.maxLength = 5;
    const std::tuple<InputContent, const char*, const char*> cases[] = {
        {InputContent::Any, "a\nb\tcdefg", "abcde"},
        {InputContent::Integer, "-1-2.x3", "-123"},
        {InputContent::Decimal, "1.2.3", "1.23"},
        {InputContent::Alphanumeric, "a 海1", "a1"},
        {InputContent::Password, "key", "key"}};
    for (const auto& [content, typed, kept] : cases) {
        field.SetText("");
        field.content = content;
        Type(typed);
        EXPECT_EQ(field.GetText(), kept);
    }
    // The last case leaves the field as a password, which shows stars and copies nothing.
    EXPECT_EQ(Shown(), "***");
    PressAll({"Control+a", "Control+c"});
    EXPECT_EQ(Clipboard::Get(), "");
}

TEST_F(InputFieldTest, ComposedTextIsShownUntilItIsTyped) {
    Input::Post(TextComposed{"hai"});
    PlayInput();
    EXPECT_EQ(Shown(), "hai");
    EXPECT_EQ(field.GetText(), "");
    Type("海");
    EXPECT_EQ(Shown(), "海");
}

TEST_F(InputFieldTest, ALongLineScrollsWithTheCaretAndThePointerSelects) {
    Type("一二三四五六七八");
    EXPECT_EQ(Shown(), "四五六七八");
    // With glyphs 20 wide, 22 and 58 round to the edges at 20 and 60, which selects the second and
    // third visible characters.
    Drag({22, 40}, {58, 40});
    Press("Delete");
    EXPECT_EQ(field.GetText(), "一二三四七八");
    Press("Home");
    EXPECT_EQ(Shown(), "一二三四七");
}

TEST_F(InputFieldTest, SeveralLinesScrollByLines) {
    field.multiLine = true;
    Type("一二三四五六七");
    Press("Return");
    Type("八");
    EXPECT_EQ(Shown(), "六七\n八");
    // The caret goes from column 1 of the third line to column 1 of the first. The wrap after five
    // characters adds no line break to the label.
    PressAll({"Up", "Up"});
    EXPECT_EQ(field.CaretPosition(), 1);
    EXPECT_EQ(Shown(), "一二三四五六七");
}

}  // namespace
}  // namespace tarn
