/*
 * Types, clicks and drags in a field whose text may hold emoji codes, and checks that keys, caret,
 * selection and scrolling treat each code as a whole. The fixture selects the field before each
 * test, so input goes to it from the start. Results are read from three places: the field's own
 * text and positions, the text its emoji label shows, and the mesh of the caret object.
 */
#include "ui/text/emoji/emoji_input_field.h"

#include "emoji_fixture.h"
#include "engine/base/services.h"
#include "engine/input/text_entry.h"
#include "engine/ui/canvas/canvas_group.h"

namespace tarn {
namespace {

// Five ideographs wide and two lines high, 100 pixels from the screen's origin.
class EmojiInputFieldTest : public EmojiFixture {
protected:
    // The field reference below is initialised before this body runs, so it can be clicked here.
    EmojiInputFieldTest() { Click(field); }

    // The text with "|" at the selection position.
    std::string State() { return field.GetText().insert(field.SelectionPosition(), "|"); }
    std::string Shown() { return field.m_EmojiText->GetText(); }
    Rect CaretBounds() { return field.Child("EmojiCaret").Require<CanvasRenderer>().MeshBounds(); }

    // Caret positions are measured from the middle of the field, so a line starts at x = -50, half
    // of the width of 100. Rich text is off in the emoji label, which keeps typed link tags as
    // plain text.
    EmojiInputField& field =
        Show(
            R"({"name": "Field", "rect": {"anchor": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [100, 50]},
        "components": {"Image": {}, "EmojiInputField": {"label": "@Text", "m_EmojiText": "@Emoji"}},
        "children": [{"name": "Text", "rect": {"stretch": [0, 0, 0, 0]}, "components": {"Text": {}}},
                     {"name": "Emoji", "rect": {}, "components": {"EmojiText": {"richText": false}}}]})")
            .Require<EmojiInputField>();
};

TEST_F(EmojiInputFieldTest, KeysTreatAnEmojiAsOneCharacter) {
    Type("a[ok][wide]b");
    EXPECT_EQ(PicturesOf(*field.m_EmojiText).size(), 2u);
    // Each step starts from the state the one before it left. The Shift steps move only the
    // selection position; the plain Right after them ends the selection, and Backspace then takes
    // all four characters of "[ok]".
    const std::pair<const char*, const char*> steps[] = {{"Left", "a[ok][wide]|b"},
                                                         {"Left", "a[ok]|[wide]b"},
                                                         {"Left", "a|[ok][wide]b"},
                                                         {"Right", "a[ok]|[wide]b"},
                                                         {"Shift+Right", "a[ok][wide]|b"},
                                                         {"Shift+Left", "a[ok]|[wide]b"},
                                                         {"Shift+Left", "a|[ok][wide]b"},
                                                         {"Right", "a[ok]|[wide]b"},
                                                         {"Backspace", "a|[wide]b"},
                                                         {"Delete", "a|b"},
                                                         {"Backspace", "|b"}};
    for (const auto& [key, state] : steps) {
        Press(key);
        EXPECT_EQ(State(), state) << key;
    }
    EXPECT_FALSE(field.isSelection());
}

TEST_F(EmojiInputFieldTest, SeveralKeysInOneFrameDamageNoCode) {
    Type("[ok][ok][wide]");
    // Both presses wait for the same frame, so the second has to work on the text the first one
    // left: 14 characters become 8, then 4.
    for (int repeat = 0; repeat < 2; ++repeat) Input::Post(KeyChanged{Key::Backspace, true});
    Step();
    EXPECT_EQ(State(), "[ok]|");
}

TEST_F(EmojiInputFieldTest, DeletingABracketBeforeAnEmojiLeavesTheEmoji) {
    Type("[[ok]");
    Press("Left");
    Press("Backspace");
    EXPECT_EQ(State(), "|[ok]");
}

TEST_F(EmojiInputFieldTest, ComposedTextIsShownAtTheCaretUntilItIsTyped) {
    Type("[ok][wide]");
    Press("Left");
    Input::Post(TextComposed{"海"});
    PlayInput();
    EXPECT_EQ(Shown(), "[ok]海[wide]");
    EXPECT_EQ(State(), "[ok]|[wide]");
    // One placeholder plus the 20 pixels of the composed ideograph, although the field's own text
    // does not hold it yet.
    EXPECT_NEAR(CaretBounds().x, -50 + PlaceholderWidth() + 20, 0.01);

    Type("船");
    EXPECT_EQ(Shown(), "[ok]船[wide]");
}

TEST_F(EmojiInputFieldTest, WhileAnotherFieldIsSelectedTheKeyboardIsThatOnes) {
    struct Keyboard final : TextEntryDevice {
        std::string ClipboardText() override { return {}; }
        void SetClipboardText(const std::string&) override {}
        void SetTyping(bool on) override { typing = on; }
        bool typing = false;
    };
    const auto keyboard = std::make_shared<Keyboard>();
    Provide<TextEntryDevice>(keyboard);
    auto& other =
        Show(R"({"name": "Other", "rect": {}, "components": {"InputField": {}}})").Require<InputField>();
    other.BeginEditing();
    Input::Post(TextComposed{"hai"});
    PlayInput();
    EXPECT_EQ(Shown(), "");

    // Ending the field that has lost the keyboard must leave typing on for the other one; only the
    // end of the other turns it off.
    field.EndEditing();
    EXPECT_TRUE(keyboard->typing);
    other.EndEditing();
    EXPECT_FALSE(keyboard->typing);

    // What was being composed there does not turn up here.
    Click(field);
    EXPECT_EQ(Shown(), "");
}

TEST_F(EmojiInputFieldTest, AClickInTheMiddleOfAnEmojiPutsTheCaretAfterIt) {
    Type("[wide]a");
    Click({100 + PlaceholderWidth() / 2, 140});
    EXPECT_EQ(State(), "[wide]|a");
    EXPECT_NEAR(CaretBounds().x, -50 + PlaceholderWidth(), 0.01);

    Press("Shift+Left");
    EXPECT_NEAR(CaretBounds().width, PlaceholderWidth(), 0.01);
}

TEST_F(EmojiInputFieldTest, ALongLineScrollsByWholeEmoji) {
    Type("一[ok]二三四五");
    // The line has 100 pixels and an emoji is a little wider than an ideograph. Four ideographs
    // take 80, so the emoji does not fit in front of them and is left out whole.
    EXPECT_EQ(Shown(), "二三四五");
    Press("Backspace");
    EXPECT_EQ(Shown(), "[ok]二三四");
    Press("Home");
    EXPECT_EQ(Shown(), "一[ok]二三");
}

TEST_F(EmojiInputFieldTest, ADragOutsideKeepsSelecting) {
    // Past the right edge a single line moves one character every 0.05 seconds; below the field,
    // multi-line text moves one line, five characters, every 0.1 seconds.
    const std::tuple<bool, Vector2, double, int> cases[] = {{false, {300, 140}, 0.05, 1},
                                                            {true, {102, 0}, 0.1, 5}};
    for (const auto& [multiLine, outside, interval, perStep] : cases) {
        field.multiLine = multiLine;
        field.SetText("");
        for (int i = 0; i < 10; ++i) Type("一二三四五");
        Press("Up");
        field.MoveCaret(0);
        Step();
        MouseDown({102, 140});
        MouseTo(outside);
        const int before = field.SelectionPosition();
        for (int i = 0; i < 3; ++i) StepBy(interval + 0.001);
        // Positions count characters and not bytes. Each of the three steps is just longer than
        // the interval, so they give 3 or 15.
        EXPECT_EQ(field.SelectionPosition() - before, 3 * perStep);
        EXPECT_EQ(field.CaretPosition(), 0);
        MouseUp();
        Run(0.2);
    }
}

TEST_F(EmojiInputFieldTest, EditingOutlastsTheSelectionSoThatButtonsCanAddEmoji) {
    std::string ended;
    field.onEndEdit.AddListener([&](std::string text) { ended = text; });
    Type("ab");
    Press("Left");
    Click({900, 600});
    EXPECT_TRUE(field.IsEditing());

    // The click outside took the selection but left the caret between a and b, and the emoji goes
    // in there.
    field.AppendEmoji("[ok]");
    field.OnReselect();
    Type("c");
    Press("Return");
    EXPECT_EQ(ended, "a[ok]cb");
    EXPECT_EQ(CaretBounds().width, 0);
}

TEST_F(EmojiInputFieldTest, TheCaretIsHiddenForTheFirstHalfOfEachBlink) {
    const auto& group = field.Child("EmojiCaret").Require<CanvasGroup>();
    for (const float alpha : {0, 1, 0}) {
        Run(0.5);
        EXPECT_EQ(group.Alpha(), alpha);
    }
}

}  // namespace
}  // namespace tarn
