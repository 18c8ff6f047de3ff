// The language widgets and MyTool under a running script.

#include "engine/base/application.h"
#include "engine/render/pixel_texture.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "startup/language/language_widgets.h"
#include "startup/my_tool/state.h"
#include "support/engine_test.h"
#include "support/framework.h"
#include "support/game_script.h"
#include "support/keyed_assets.h"
#include "support/test_script.h"

namespace tarn {
namespace {

using InPlayTest = EngineTest;

TEST_F(InPlayTest, ALanguageTextShowsTheScriptsAnswerAtThePlayersSize) {
    // The script has one real answer, one of "----" and one null, and the table below shows that
    // the last two both count as no answer.
    ScriptMain& script = StartScriptHost(EncipheredEntryType(R"(
        public string OnGetStrInCfg(int id) => id == 1 ? "Ahoy" : id == 2 ? "----" : null;
        public void OnUpdate(float delta) {}
        public void OnLateUpdate(float delta) {})"));
    ASSERT_TRUE(StepUntil([&] { return script.GetEvent().EntryObject() != nullptr; }));

    // Only a real answer changes text and size together, the size being the third of the widget's
    // list. Without one the text stays, except that a placeholder of "----" is emptied on a device
    // and kept in the editor.
    const struct {
        int id;
        Platform platform;
        const char *before, *after;
        int size;
    } cases[] = {
        {1, Platform::Android, "old", "Ahoy", 32}, {2, Platform::Android, "old", "old", 20},
        {2, Platform::Android, "----", "", 20},    {2, Platform::Editor, "----", "----", 20},
        {3, Platform::Android, "old", "old", 20},
    };
    for (const auto& row : cases) {
        App().platform = row.platform;
        Text& text = Build(fmt::format(R"({{"name": "Label", "rect": {{}}, "components": {{
            "Text": {{"text": "{}", "fontSize": 20}}, "LanguageText": {{"_languageId": {}, "languageSize": [0, 0, 32]}}}}}})",
                                       row.before, row.id))
                         .Require<Text>();
        EXPECT_EQ(text.GetText(), row.after);
        EXPECT_EQ(text.FontSize(), row.size);
    }
}

TEST_F(InPlayTest, AnImageTextFollowsTheLanguagesThatTheScriptListsAndSparesForeignSprites) {
    // The sprites' names are the widget's icon, an underscore and a language. Their sizes differ,
    // 4 by 4 and 9 by 5, so that the layout can tell which one is shown.
    OfferAssets({{"Sheet.png", std::string(AsText(PixelTexture(16, 16).EncodePng()))},
                 {"Signs.asset.json", R"({"type": "SpriteAtlas", "texture": "Sheet", "sprites": {
                     "btn_CHS": {"rect": [0, 0, 4, 4]}, "btn_DEU": {"rect": [4, 0, 9, 5]}}})"}});
    StartRegistry();
    auto& sign = Build(R"({"name": "Sign", "rect": {}, "components": {
        "Image": {}, "ImageText": {"atlas": "Signs", "icon": "btn"}}})")
                     .Require<ImageText>();
    // The sprite arrives some frames after the request, so there may be none yet.
    const auto shows = [&](std::string_view name) {
        return sign.img->GetSprite() && sign.img->GetSprite()->Name() == name;
    };
    ASSERT_TRUE(StepUntil([&] { return shows("btn_CHS"); }));

    // The script extends the list of languages itself, and the widget has to find the name for the
    // new index there.
    TestScript(R"(static void Choose() {
        MyTool.languageIndex = 3;
        MyTool.curTransLanuauge.Add(Tarn.ParseUtility.ELanguage.DEU);
    })")
        .Call("Choose");
    sign.UpdateText();
    ASSERT_TRUE(StepUntil([&] { return shows("btn_DEU"); }));
    // The widget takes over the size of the new sprite as well.
    EXPECT_EQ(sign.GetLayoutRect().GetRect().Size(), Vector2(9, 5));

    sign.img->SetSprite(std::make_shared<Sprite>(Texture::White()));
    // The name does not begin with the icon, which marks the sprite as one that other code has
    // set.
    sign.img->GetSprite()->SetName("frame");
    sign.UpdateText();
    // A replacement would come late, as the first sprite did, so the check waits a few frames.
    Step(3);
    EXPECT_TRUE(shows("frame"));
}

}  // namespace
}  // namespace tarn
