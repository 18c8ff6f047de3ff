/*
 * Keeps the developer texts in one table held by a service, by language index and then by id.
 * Look-ups go through KeyValues, which runs Init when no table is held, so a look-up after Release
 * loads the file again.
 */
#include "startup/language/parse_utility.h"

#include "core/log/logger.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "platform/wx_tool.h"
#include "startup/language/language_table.h"
#include "startup/my_tool/state.h"

namespace tarn::ParseUtility {
namespace {

struct Loaded {
    // Empty means not loaded. A missing file still leaves a table here, so it is not looked for at
    // each look-up.
    std::optional<TextsByLanguage> keyValues;
};

// The result points into the table and does not outlast a call of Init, SetKeyValues or Release.
const std::string* Find(int language, int id) {
    const auto texts = KeyValues().find(language);
    if (texts == KeyValues().end()) return nullptr;
    const auto text = texts->second.find(id);
    return text == texts->second.end() ? nullptr : &text->second;
}

}  // namespace

std::string fileName() {
    return App().dataPath + "/A/csvs/c_language_text.txt";
}

TextsByLanguage& KeyValues() {
    if (!Service<Loaded>().keyValues) Init();
    return *Service<Loaded>().keyValues;
}

void SetKeyValues(TextsByLanguage table) {
    Service<Loaded>().keyValues = std::move(table);
}

void Init() {
    TextsByLanguage& table = Service<Loaded>().keyValues.emplace();
    for (int language = 0; language < kLanguageCount; ++language) table[language] = {};
    if (!WXTool::WX_Exists(fileName())) return;

    // Turning "\r\n" into two line feeds yields an extra empty line, which has no id and is
    // skipped.
    for (LanguageRow& row : ParseLanguageTable(ReplaceAll(WXTool::WX_ReadFile(fileName()), "\r", "\n"))) {
        // Pads a short row with empty texts, so that each language index below is in range.
        row.texts.resize(kLanguageCount);
        for (auto& [language, texts] : table) {
            const std::string& text = row.texts[language];
            if (!texts.emplace(row.id, text.empty() ? kNoText : text).second) Log::Error("重复ID={}", row.id);
        }
    }
}

void Release() {
    Service<Loaded>().keyValues.reset();
}

std::string GetTextById(int id, bool useDefault, int language) {
    const std::string* text = Find(useDefault ? MyTool::State().languageIndex : language, id);
    if (text && !text->empty()) return ReplaceAll(ReplaceAll(*text, "\\n", "\n"), "\\r", "\r");
    Logger::LogError("未配置该ID对应的文本:" + std::to_string(id));
    return std::to_string(id);
}

bool IsHaveKeyId(int keyId) {
    // One language is enough for a table from Init, which enters each id under all of them.
    return Find(static_cast<int>(ELanguage::CHS), keyId) != nullptr;
}

}  // namespace tarn::ParseUtility
