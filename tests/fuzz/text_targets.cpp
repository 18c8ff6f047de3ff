// The targets that show rich text, which may come from another player. They must take every input.

#include "engine/assets/builtin_resources.h"
#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "fuzz/fuzz_target.h"
#include "ui/text/emoji/emoji_text.h"
#include "ui/text/pictures/link_image_text.h"

namespace tarn {
namespace {

// Holds what the text targets share: the sample, the seeds and words, and the checks around one
// input. A derived class only builds its control in Try and works it with the dice it is given.
class TextTarget : public FuzzTarget {
protected:
    TextTarget() {
        UseSample();
        // Only these two names are in the table, and the seeds and words use both. The seeds also
        // hold [kraken], a tag of the same shape that is not in it.
        GetEmojiTable() = {{"[ok]", {0.5f, 0.5f, 0.25f, 0.25f}}, {"[wide]", {0.25f, 0.25f, 0.5f, 0.25f}}};
        LinkImageText::funLoadSprite() = [](std::string name, Ref<Image> image) {
            image->SetSprite(BuiltinResources::Get<Sprite>("Text/Emoji#" + name));
        };
    }

    // The input also decides how it is shown and where it is touched, so that it alone repeats a fault.
    virtual void Try(const std::string& input, Mutator& dice) = 0;

    static Vector2 Near(const SceneEntity& target, Mutator& dice) {
        // The offsets run from -180 to 179 and from -60 to 59, so a touch can also miss a small
        // target. The float literals matter: Below returns an unsigned number, which would wrap
        // below zero if an integer were subtracted.
        return ScreenCenterOf(target.GetLayoutRect()) +
               Vector2{dice.Below(360) - 180.0f, dice.Below(120) - 60.0f};
    }

private:
    std::vector<std::string> Seeds() override {
        return {
            "<b>Fleet <i>chat</i></b> <color=#2fb5c8>舰队频道</color>\n<size=30>big</size> words that wrap "
            "around the edge",
            "早上好[ok] <a link=sea:312,88>the old [wide] lighthouse, 灯塔以北</a> [kraken]\n<quad =1 /> "
            "<quad =100 />",
            "奖励 [quad name=UI/Common#coin size=32 width=1 id=gold][-] <quad name=UI/Common#coin size=32 "
            "width=1 id=a/> <a href=rules>rules</a>"};
    }
    // The last two entries are not valid UTF-8: one is a sequence that stops too early, the other
    // encodes a surrogate.
    std::vector<std::string> Words() override {
        return {"<b>",     "</b>",       "<i>",        "<color=red>", "</color>", "<size=1>",    "<size=400>",
                "</size>", "<a link=x>", "<a href=x>", "</a>",        "<quad ",   "<quad =2 />", "[quad ",
                "][-]",    " size=9",    " width=9",   "/>",          "<",        ">",           "[",
                "]",       "[ok]",       "[wide]",     "$$",          "\n",       "\r",          "\t",
                " ",       "。",         "😀",          "\u200B",      "\xE6\xB5", "\xED\xA0\x80"};
    }

    void Feed(const std::string& input) override {
        // Seeded from the input's hash, so a saved input replays the same draws. The lists can
        // stay empty because Try draws only with Below, OneIn and Pick on lists of its own.
        Mutator dice(std::hash<std::string>()(input), {}, {});
        EXPECT_NO_THROW(Try(input, dice));
        // Catches the exceptions that were logged on the way and so never reached the check above.
        EXPECT_THAT(log.Take(LogType::Exception), testing::IsEmpty());
    }
};

enum class LabelKind { Plain, Emoji, Links };

template <LabelKind kKind>
class Label final : public TextTarget {
    void Try(const std::string& input, Mutator& dice) override {
        // LabelKind indexes this array, so both must keep the same order. The draw for the third
        // name is made for the other kinds too, which keeps the later draws the same for one input
        // whatever the kind.
        const char* const kinds[] = {"Text", "EmojiText",
                                     dice.OneIn(2) ? "LinkImageText" : "HyperLinkImageText"};
        // The empty string stands twice, so two labels in five get no effect. Pick returns a
        // reference into the temporary array, hence the copy.
        const std::string effect = dice.Pick(std::array{"", "", R"(, "Text2DOutline": {})",
                                                        R"(, "GradientText": {})", R"(, "UIGradient": {})"});
        Text& label = Show(fmt::format(R"({{"name": "Label", "rect": {{}}, "components": {{"{}": {{}}{}}}}})",
                                       kinds[static_cast<int>(kKind)], effect))
                          .template Require<Text>();
        label.GetLayoutRect().SetSizeDelta(
            {dice.Pick(std::array{0, 15, 300, 300}), dice.Pick(std::array{0, 30, 100, 100})});
        label.SetRichText(!dice.OneIn(5));
        label.SetAlignment(static_cast<TextAlignment>(dice.Below(9)));
        label.SetHorizontalOverflow(static_cast<HorizontalOverflow>(dice.Below(2)));
        label.SetVerticalOverflow(static_cast<VerticalOverflow>(dice.Below(2)));

        // The second text finds what the first has left behind.
        for (const std::string& text : {input, input.substr(dice.Below(input.size()))}) {
            // The second text starts at a random byte, which may lie inside a character or a tag.
            // For an empty input Below gives 0, and both texts are empty.
            label.SetText(text);
            Click(Near(label, dice));
            // One check covers both sizes, since a NaN or an infinity in either makes the sum not
            // finite.
            EXPECT_TRUE(std::isfinite(label.PreferredWidth() + label.PreferredHeight()));
        }
        if (auto* emoji = dynamic_cast<EmojiText*>(&label))
            emoji->StripLength(input.substr(0, 500), dice.Below(200));
        Destroy(label.Owner());
    }
};

class Fields final : public TextTarget {
    void Try(const std::string& input, Mutator& dice) override {
        static constexpr const char* kKeys[] = {
            "Left",      "Right",      "Up",         "Down",         "Home",
            "End",       "Backspace",  "Delete",     "Shift+Left",   "Shift+Right",
            "Shift+Up",  "Shift+Down", "Shift+Home", "Control+Left", "Control+Right",
            "Control+A", "Control+X",  "Control+V",  "Return",       "Escape"};
        const char* kind = dice.OneIn(3) ? "InputField" : "EmojiInputField";
        InputField& field =
            Show(fmt::format(R"({{"name": "Field", "template": "UI/{}"}})", kind)).Require<InputField>();
        field.multiLine = dice.OneIn(2);
        field.maxLength = dice.OneIn(3) ? dice.Below(40) : 0;
        if (dice.OneIn(4)) field.content = static_cast<InputContent>(dice.Below(5));
        // Set after the limits above, so that the first text already meets them.
        field.SetText(input);
        Click(field);

        for (int i = 0; i < 12; ++i) {
            const size_t action = dice.Below(10);
            // The piece is cut by bytes, at most 19 of them, so it may begin or end inside a
            // character.
            const std::string piece = input.substr(dice.Below(input.size()), dice.Below(20));
            const Vector2 from = Near(field, dice);
            if (action == 0) field.SetText(piece);
            if (action == 1) Drag(from, Near(field, dice), 3);
            if (action == 2) Click(field);
            if (action == 3 || action == 4) Type(piece);
            // Half of the rounds press a key, two in ten type, and setting, dragging and clicking
            // get one in ten each.
            if (action > 4) Press(dice.Pick(kKeys));
            // Positions are held against the decoded length, not the bytes: 早上好 takes 9 bytes, but
            // the caret may go no further than 3, behind the last character.
            const int length = static_cast<int>(DecodeUtf8(field.GetText()).size());
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            EXPECT_THAT((std::array{field.CaretPosition(), field.SelectionPosition()}),
                        testing::Each(testing::AllOf(testing::Ge(0), testing::Le(length))));
        }
        Destroy(field.Owner());
        Step();
    }
};

}  // namespace

std::vector<FuzzEntry> TextTargets() {
    return {{"label", 300, MakeTarget<Label<LabelKind::Plain>>},
            {"emoji_text", 300, MakeTarget<Label<LabelKind::Emoji>>},
            {"link_text", 300, MakeTarget<Label<LabelKind::Links>>},
            {"input_field", 200, MakeTarget<Fields>}};
}

}  // namespace tarn
