#include "startup/my_tool/language.h"

#include "engine/assets/builtin_resources.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/ui/text/text.h"
#include "platform/wx_tool.h"
#include "startup/language/language_widgets.h"
#include "startup/language/parse_utility.h"
#include "startup/launch/config_info.h"
#include "startup/my_tool/state.h"
#include "support/engine_test.h"
#include "support/keyed_assets.h"

namespace tarn {
namespace {

using ParseUtility::ELanguage;
using testing::ElementsAre;
using LanguageTest = EngineTest;

TEST_F(LanguageTest, TheChoiceComesFromTheSavedOneTheDeviceOrTheDefault) {
    const struct {
        const char *device, *offered, *fallback;
        std::optional<int> saved;
        const char* code;
        int language;
    } cases[] = {
        {"pt-BR", "zh en", "en", {}, "zh", 0},       {"ja", "ja zh", "zh", {}, "ja", 2},
        {"de_AT.UTF-8", "de en", "en", {}, "de", 3}, {"it", "fr en", "fr", {}, "fr", 4},
        {"zh-TW", "zh zhtw", "zh", {}, "zhtw", 1},   {"zh-Hans-HK", "zh zhtw", "zhtw", {}, "zh", 0},
        {"it", "it en", "en", 3, "it", 3},           {"it", "it", "en", 3, "it", 5},
        {"it", "zh", "klingon", {}, "klingon", 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.device) + " among " + row.offered);
        WXTool::Prefs_DeleteAll();
        if (row.saved) WXTool::Prefs_Set_Int("language", *row.saved);
        App().systemLanguage = row.device;
        MyTool::State().curConfigInfo =
            std::make_shared<ConfigInfo>(ConfigInfo{row.fallback, Split(row.offered, " ")});

        MyTool::GetCurLanguage();
        EXPECT_EQ(WXTool::Prefs_Get_String("SystemLanguage"), row.code);
        EXPECT_EQ(MyTool::State().languageIndex, row.language);
    }
    EXPECT_TRUE(log.Has("GetLanguage=[Japanese]/[ja]=[2]"));
    EXPECT_THAT(log.Lines(LogType::Error), ElementsAre(testing::HasSubstr("klingon")));
}

TEST_F(LanguageTest, TheStartUpTableKeepsTheFirstRowAndAMissingTextAnswersItsId) {
    BuiltinResources::Add("Desc_Language_NotHot.txt", "id\tCHS\n1\t一\t壹\tone\n1\ta\tb\tc\n2\t二\n");
    EXPECT_EQ(MyTool::GetLanguageByID(1), "one");
    EXPECT_EQ(MyTool::GetLanguageByID(2), "2");
    EXPECT_EQ(MyTool::GetLanguageByID(3), "3");
    MyTool::State().languageIndex = -1;
    EXPECT_EQ(MyTool::GetLanguageByID(1), "1");
    EXPECT_EQ(log.Lines(LogType::Error).size(), 3u);
}

TEST_F(LanguageTest, TheSampleHasEveryStartUpTextInEveryLanguage) {
    UseSample();
    for (int& language = MyTool::State().languageIndex = 0; language < ParseUtility::kLanguageCount;
         ++language) {
        for (int id = 1; id <= 18; ++id) EXPECT_NE(MyTool::GetLanguageByID(id), "");
        EXPECT_THAT(FillSlots(MyTool::GetLanguageByID(5), {"1.5", "8.0", "640", ""}),
                    testing::MatchesRegex("[^{]*1.5[^{]*8.0[^{]*640[^{]*"));
    }
    EXPECT_THAT(log.Lines(LogType::Error), testing::IsEmpty());
}

TEST_F(LanguageTest, TheDeveloperTableFillsGapsAndUnescapesLineBreaks) {
    EXPECT_FALSE(ParseUtility::IsHaveKeyId(5));
    Files::Save(ParseUtility::fileName(), "id\tCHS\r\n5\t好\t\tHello\r6\tone\\ntwo\\r\n5\tlater\n");
    ParseUtility::Release();

    std::vector<std::string> texts;
    for (int language = 0; language < 7; ++language)
        texts.push_back(ParseUtility::GetTextById(5, false, language));
    EXPECT_THAT(texts, ElementsAre("好", "----", "Hello", "----", "----", "----", "5"));
    EXPECT_EQ(ParseUtility::GetTextById(5, true, 0), "Hello");
    EXPECT_EQ(ParseUtility::GetTextById(6, false, 0), "one\ntwo\r");
    EXPECT_TRUE(log.Has("重复ID=5"));
    EXPECT_TRUE(log.Has("未配置该ID对应的文本:5"));
}

TEST_F(LanguageTest, ALanguageTextShowsItsIdBeforeTheGameAndTheDeveloperTableInAPreview) {
    constexpr auto kLabel = R"({"name": "Label", "rect": {}, "components": {"Text": {"fontSize": 20},
        "LanguageText": {"_languageId": 12, "_language": "CHT", "languageSize": [0, 31, 32]}}})";
    Files::Save(ParseUtility::fileName(), "12\t简\t繁");

    Text& inPlay = Build(kLabel).Require<Text>();
    EXPECT_EQ(inPlay.GetText(), "12");
    EXPECT_EQ(inPlay.FontSize(), 20);

    App().isPlaying = false;
    Text& previewed = Build(kLabel).Require<Text>();
    EXPECT_EQ(previewed.GetText(), "繁");
    EXPECT_EQ(previewed.FontSize(), 31);
}

TEST_F(LanguageTest, ALanguageWithoutObjectsOfItsOwnShowsTheDefaultLanguages) {
    const auto activeChildren = [&] {
        std::string names;
        SceneObject& sign = Build(R"({"name": "Sign", "components": {"LoadObjByLanguage": {}},
            "children": [{"name": "CHS"}, {"name": "ENU", "active": false}, {"name": "Other"}]})");
        for (Transform* child : sign.GetTransform().Children())
            names += child->Owner().IsActive() ? child->Name() : "";
        return names;
    };
    EXPECT_EQ(activeChildren(), "CHS");
    MyTool::State().curTransLanuauge.push_back(ELanguage::ENU);
    EXPECT_EQ(activeChildren(), "ENU");
}

class FontsTest : public EngineTest {
protected:
    std::shared_ptr<Font> FontOfANewLabel() {
        return Build(
                   R"({"name": "Label", "rect": {}, "components": {"Text": {}, "FontLoader": {"type": "Type_2"}}})")
            .Require<Text>()
            .GetFont();
    }

    const std::string font = Files::ReadText("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    int calls = 0;
};

TEST_F(FontsTest, EveryCallerHearsOfBothFontsAndLaterLabelsUseThem) {
    OfferAssets({{"Font_0_CHS.ttc", font}, {"Font_1_CHS.ttc", font}});
    MyTool::SetCurFont([this] { ++calls; });
    MyTool::SetCurFont([this] { ++calls; });
    EXPECT_EQ(FontOfANewLabel(), nullptr);

    ASSERT_TRUE(StepUntil([this] { return calls == 2; }));
    EXPECT_EQ(FontOfANewLabel()->Name(), "Font_1_CHS");
}

TEST_F(FontsTest, ADamagedFontEndsStartUpByName) {
    OfferAssets({{"Font_0_CHS.ttc", font}, {"Font_1_CHS.ttc", "no font"}});
    MyTool::SetCurFont([this] { ++calls; });
    ASSERT_TRUE(StepUntil([] { return App().exitStatus == 1; }));
    Step(3);
    EXPECT_TRUE(log.Has("The font Font_1_CHS"));
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tarn
