/*
 * Opens the sample's scenes inside the test process and inspects their live UI objects instead of
 * pictures. Open loads a scene and steps it until a log line or for a second; the tests then
 * measure the labels on show or drive the chat through its own controls.
 */
#include "app/wiring/wiring.h"
#include "engine/assets/asset_packages.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/scene_asset.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "support/engine_test.h"
#include "ui/controls/toggles/tab_group.h"
#include "ui/text/emoji/emoji_text.h"

// The sample's screens with its script, in frames of stepped time.
namespace tarn {
namespace {

using testing::HasSubstr;

class SampleScreensTest : public EngineTest {
protected:
    SampleScreensTest() {
        UseSample();
        WireFolders();
        AssetPackages::UseUnpublishedPackages();
    }

    // Runs it until a line holds `until`, or for a second.
    void Open(const std::string& scene, const char* until = "") {
        // Lines logged before this scene are taken out first, or an old one could meet `until` at
        // once.
        log.Take(LogType::Log);
        BuiltinResources::Require<SceneAsset>("Scenes/" + scene)->Open(SceneMode::Single);
        if (*until) {
            ASSERT_TRUE(StepUntil([&] { return log.Has(until); }));
        } else {
            Run(1);
        }
    }

    static void ExpectLabelsHoldTheirText() {
        for (const Ref<Text>& text : GetWorld().FindAll<Text>()) {
            // A label on a hidden page is not running and is passed over, and one that may
            // overflow cuts nothing off.
            if (!text->IsRunning() || text->GetVerticalOverflow() == VerticalOverflow::Overflow) continue;
            EXPECT_LE(text->PreferredHeight(), text->GetLayoutRect().Size().y)
                << text->Path() << " cuts off " << text->GetText();
        }
    }
};

TEST_F(SampleScreensTest, EveryLabelHoldsItsWholeText) {
    // Each scene runs until its longest texts are up.
    Open("Contacts", "collision with Plank ended");
    ExpectLabelsHoldTheirText();
    Open("Lists", "showing Fleet");
    EXPECT_EQ(SceneObject::Find("Fleet/Title")->Require<Text>().GetText(), "100,000 ships in 66 cells");
    auto& tabs = SceneObject::Find("Frame/Tabs")->Require<ToggleCtrl>();
    // Each tab has to be opened in turn, since the check sees just the labels that are running.
    for (int tab = 0; tab < tabs.GetTransform().ChildCount(); ++tab) {
        tabs.OnChangeTab(tab);
        Run(1);
        ExpectLabelsHoldTheirText();
    }
    Open("Text");
    ExpectLabelsHoldTheirText();
}

TEST_F(SampleScreensTest, TheChatShowsThePlayersMarkupAsTypedAndEmojiAsPictures) {
    Open("Text");
    auto& lines = SceneObject::Find("Chat/Window/Lines")->Require<EmojiText>();
    const auto known = [&] { return EmojiText::GetEmojiMatches(lines.GetText()).size(); };
    // Counted before the message is sent, so that the check below does not depend on how many
    // emoji the greeting holds.
    const size_t greeted = known();
    // The line about unknown codes holds no known one.
    const std::string unknown = lines.GetText().substr(lines.GetText().find("Codes we don't know"));
    EXPECT_THAT(EmojiText::GetEmojiMatches(unknown.substr(0, unknown.find('\n'))), testing::IsEmpty());

    SceneObject::Find("Chat/Entry")
        ->Require<InputField>()
        .SetText("<size=999>big</size> <a link=evil>here</a> <b>[smile]</b>");
    SceneObject::Find("Chat/Send")->Require<Button>().onClick();
    Step();
    EXPECT_THAT(lines.GetText(), HasSubstr("林船长"));
    // One more than before: the typed code became an emoji although it stood between bold tags.
    EXPECT_EQ(known(), greeted + 1);
    EXPECT_EQ(lines.ShownLinks().size(), 2u);
    // Text drawn at the typed size of 999 would need far more height than the label has.
    EXPECT_LE(lines.PreferredHeight(), lines.GetLayoutRect().Size().y);
}

}  // namespace
}  // namespace tarn
