/*
 * Builds one dictionary per language from the translators' workbooks, then looks up every checked
 * text of two game tables in it. The Chinese text is the key throughout and has to match exactly.
 * The workbooks of the single languages are read before the total one, and an entry once made is
 * not replaced, so they take precedence over it. Findings go to the log and to one result file per
 * table.
 */
#include "tools/editors/translation/excel_tool.h"

#include "engine/assets/workbook.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "tools/editors/translation/text_table.h"

namespace tarn {
namespace {

using ParseUtility::ELanguage;
using enum ELanguage;

// In the order of their columns, in the total workbook and in the checked tables.
constexpr std::array kChecked = {ENU, DEU, FRU, ITU};
constexpr int kCheckedCount = kChecked.size();

// Uses the enum value as an index, so the names must stand in the order of the enum.
std::string_view NameOf(ELanguage language) {
    return ParseUtility::kLanguageNames[static_cast<size_t>(language)];
}

// One character between U+4E00 and U+9FA5 is enough. Chinese punctuation alone, such as U+3002,
// does not count.
bool HasChinese(std::string_view text) {
    return std::ranges::any_of(DecodeUtf8(text), [](char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; });
}

// The labels are written out, so they must follow the order of kChecked.
std::string Tally(const std::array<int, kCheckedCount>& counts) {
    return fmt::format("ENU={} DEU={} FRU={} ITU={}", counts[0], counts[1], counts[2], counts[3]);
}

}  // namespace

void ExcelTool::OnFrame() {
    if (Input::WasPressed(Key::Space)) GetData();
}

void ExcelTool::GetData() {
    // Without this, a second press of Space would keep the texts of the first, since later entries
    // never replace earlier ones.
    dic_all.clear();
    for (const ELanguage language : {CHT, ENU, DEU, FRU, ITU}) ReadLanguageWorkbook(language);
    ReadTotalWorkbook();
    const std::string& root = App().dataPath;
    Detect(root + "/A/csvs/s_txt_chinese.txt", root + "/1.txt");
    Detect(root + "/A/csvs/s_all_language.txt", root + "/2.txt");
}

// Its columns are Chinese, English and, unless that is English, the language itself.
void ExcelTool::ReadLanguageWorkbook(ELanguage language) {
    auto& translations = dic_all[language];
    const std::vector<Sheet> sheets =
        ReadWorkbook(fmt::format("{}/Excel/{}.xlsx", App().dataPath, NameOf(language)));
    Log::Info("{}={}=================", NameOf(language), sheets.size());

    // English sits in column 1 of its own workbook, every other language in column 2.
    const int column = language == ENU ? 1 : 2;
    for (const Sheet& sheet : sheets) {
        if (Contains(sheet.name, "图片文本")) continue;
        // Too many columns are only reported; the sheet is still read.
        if (sheet.columnCount > 3) {
            Log::Error("列数异常={} 名字={}={}={}", NameOf(language), sheet.name, sheet.RowCount(),
                       sheet.columnCount);
        }
        // The CHT workbook is opened for the column check alone and adds no translations.
        if (language == CHT || sheet.columnCount <= column) continue;
        for (const auto& [row, cells] : sheet.rows) {
            // Skips the first two rows and those without a Chinese source text. Chinese in column
            // 1, the English one, drops the row for every language, even if column 2 is filled.
            if (row < 2 || !HasChinese(sheet.Cell(row, 0)) || HasChinese(sheet.Cell(row, 1))) continue;
            translations.try_emplace(sheet.Cell(row, 0), sheet.Cell(row, column));
        }
    }
}

void ExcelTool::ReadTotalWorkbook() {
    const std::string path = App().dataPath + "/Excel/Total.xlsx";
    const std::vector<Sheet> sheets = ReadWorkbook(path);
    const Sheet& sheet = At(sheets, 0, path);
    for (const auto& [row, cells] : sheet.rows) {
        // Skips the header row. An empty English cell drops the row for all four languages.
        if (row < 1 || sheet.Cell(row, 1).empty()) continue;
        // Tested only once a row is to be used, so an empty sheet passes. With four languages, 4
        // columns throw and 5 are enough.
        if (sheet.columnCount <= kCheckedCount) {
            throw Error("{}, line {}: expected {} columns but found {}", path, row + 1, kCheckedCount + 1,
                        sheet.columnCount);
        }
        for (int i = 0; i < kCheckedCount; ++i) {
            dic_all[kChecked[i]].try_emplace(sheet.Cell(row, 0), sheet.Cell(row, 1 + i));
        }
    }
}

void ExcelTool::Detect(const std::string& filePath, const std::string& saveFilePath) {
    std::array<int, kCheckedCount> differing{}, missing{};
    std::string findings;
    for (const TextTableRow& row : ParseTextTable(filePath, Files::ReadText(filePath))) {
        // Comes before the column check, so these rows may be short.
        if (Contains(row.columns[0], "s_ini_name")) continue;
        row.RequireColumns(2 + kCheckedCount);
        const std::string& chinese = row.columns[1];
        for (int i = 0; i < kCheckedCount; ++i) {
            const auto& translations = dic_all[kChecked[i]];
            // The languages follow the key and the Chinese text: DEU has i = 1 and is read from
            // column 3.
            const std::string_view language = NameOf(kChecked[i]), text = row.columns[2 + i];
            if (const auto found = translations.find(chinese); found == translations.end()) {
                Log::Error("翻译缺失_{}={}={}", language, chinese, text);
                findings += fmt::format("翻译缺失_{}={}\n", language, chinese);
                ++missing[i];
            } else if (found->second != text) {
                Log::Error("翻译异常_{}={}={}={}", language, chinese, found->second, text);
                findings += fmt::format("翻译异常_{}={}\n", language, chinese);
                ++differing[i];
            }
        }
    }
    Log::Error("统计_异常：{}", Tally(differing));
    Log::Error("统计_缺失：{}", Tally(missing));
    // Saved even without findings, so each run leaves a result file for its table.
    Files::Save(saveFilePath, findings);
}

}  // namespace tarn
