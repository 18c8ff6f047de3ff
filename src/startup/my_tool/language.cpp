#include "startup/my_tool/language.h"

#include "core/ui/startup_failure.h"
#include "engine/assets/asset_packages.h"
#include "engine/assets/builtin_resources.h"
#include "engine/base/application.h"
#include "engine/base/strings.h"
#include "engine/ui/text/font.h"
#include "platform/wx_tool.h"
#include "startup/language/language_table.h"
#include "startup/language/system_language.h"
#include "startup/launch/config_info.h"
#include "startup/my_tool/state.h"

namespace tarn::MyTool {
namespace {

using ParseUtility::ELanguage;
using ParseUtility::kLanguageCodes;

constexpr std::array kFontTypes = {FontType::Type_1, FontType::Type_2};

const ConfigInfo& Config() {
    return Required(State().curConfigInfo, "MyTool.curConfigInfo");
}

// English for a code that is none of the six.
int LanguageOf(std::string_view code) {
    const auto found = std::ranges::find(kLanguageCodes, code);
    return found == kLanguageCodes.end() ? static_cast<int>(ELanguage::ENU) : found - kLanguageCodes.begin();
}

bool IsOffered(std::string_view code) {
    return std::ranges::count(Config().languageList, code) > 0;
}

const std::map<int, std::vector<std::string>>& StartupTexts() {
    auto& texts = State().languageDic;
    if (texts) return *texts;
    texts.emplace();
    if (const auto table = BuiltinResources::Get<TextAsset>("Desc_Language_NotHot")) {
        for (LanguageRow& row : ParseLanguageTable(table->Text()))
            texts->emplace(row.id, std::move(row.texts));
    }
    return *texts;
}

}  // namespace

void GetCurLanguage() {
    const std::string code = Language_Coding();
    WXTool::Prefs_Set_String("SystemLanguage", code);
    if (!WXTool::Prefs_HasKey("language") || !IsOffered(kLanguageCodes[State().defaultLanguage])) {
        WXTool::Prefs_Set_Int("language", LanguageOf(code));
    }
    State().languageIndex = WXTool::Prefs_Get_Int("language");
    Log::Info("GetLanguage=[{}]/[{}]=[{}]", SystemLanguageOf(App().systemLanguage).name, code,
              State().languageIndex);
}

std::string Language_Coding() {
    const std::string& fallback = Config().defaultLanguage;
    State().defaultLanguage = LanguageOf(fallback);
    if (kLanguageCodes[State().defaultLanguage] != fallback) {
        Log::Error("The configuration's defaultLanguage \"{}\" is unknown, so English is used", fallback);
    }
    const std::string_view code = SystemLanguageOf(App().systemLanguage).code;
    return IsOffered(code) ? std::string(code) : fallback;
}

std::string GetLanguageStr() {
    return GetLanguageStrByIndex(State().languageIndex);
}

std::string GetLanguageStrByIndex(int language) {
    const bool hasOwn = std::ranges::count(State().curTransLanuauge, static_cast<ELanguage>(language)) > 0;
    return std::string(
        At(ParseUtility::kLanguageNames, hasOwn ? language : State().defaultLanguage, "Language"));
}

std::string GetLanguageByID(int languageID) {
    const int language = State().languageIndex;
    const auto row = StartupTexts().find(languageID);
    if (row != StartupTexts().end() && language >= 0 && language < std::ssize(row->second)) {
        return row->second[language];
    }
    Log::Error("Desc_Language_NotHot has no text {} for language {}", languageID, language);
    return std::to_string(languageID);
}

std::string GetFontStr() {
    return GetFontStrByIndex(State().languageIndex);
}

std::string GetFontStrByIndex(int) {
    return "CHS";
}

void SetCurFont(Action callBack) {
    State().curFontDic.clear();
    // Counted per call, so that two calls under way at once both call back.
    const auto missing = std::make_shared<size_t>(kFontTypes.size());
    for (const FontType type : kFontTypes) {
        const AssetHandle handle =
            AssetPackages::Load<Font>(fmt::format("Font_{}_{}", static_cast<int>(type), GetFontStr()));
        handle->WhenDone([type, missing, callBack, load = handle.get()] {
            const auto font = load->GetAsset<Font>();
            if (!font) return FailStartup(fmt::format("The font {} could not be loaded", load->Key()));
            State().curFontDic.emplace(type, font);
            if (--*missing == 0) callBack();
        });
    }
}

}  // namespace tarn::MyTool
