/*
 * Takes English texts from one group of tables into another, matching rows by their Chinese text,
 * and writes the result out as table files. The three steps depend on their order: GetTrans fills
 * the dictionaries, Compare changes the local rows in place, and Save only writes what it finds
 * there. The loaded assets themselves are not changed.
 */
#include "tools/editors/translation/test_translation.h"

#include "core/log/logger.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "startup/language/languages.h"

namespace tarn {
namespace {

using ParseUtility::kLanguageCount;

// Positions in a row split at tabs. Column 0 is the key, and the language columns start at
// kChinese.
constexpr size_t kChinese = 1, kEnglish = 3;

std::unordered_map<std::string, TextTableRow> ReadByChinese(const Test_Translation::Tables& tables,
                                                            std::string_view field) {
    std::unordered_map<std::string, TextTableRow> rows;
    for (const auto& table : tables) {
        const TextAsset& asset = Required(table, field);
        for (const TextTableRow& row : ParseTextTable(asset.Name(), asset.Text())) {
            // Asks for no more than the Chinese column, because rows that only exclude a text need
            // nothing else. Compare checks for the English one when it uses it.
            row.RequireColumns(kChinese + 1);
            rows.try_emplace(row.columns[kChinese], row);
        }
    }
    return rows;
}

// The closing "null" names the empty last column that arises because each data line ends with a
// tab.
std::string HeaderLine() {
    std::string line = "id\t";
    for (const std::string_view name : ParseUtility::kLanguageNames) line += fmt::format("{}\t", name);
    return line + "null\r\n";
}

// Writes the key once and then the language columns of each of its rows, so a key with two
// different Chinese texts gets two sets on one line. The span relies on ReadLocal having checked
// the number of columns.
std::string LineOf(const std::vector<TextTableRow>& entry) {
    std::string line = entry.front().columns[0] + "\t";
    for (const TextTableRow& row : entry) {
        for (const std::string& text : std::span(row.columns).subspan(kChinese, kLanguageCount)) {
            // A raw line break would cut the row in two when the file is parsed again.
            line += ReplaceAll(ReplaceAll(text, "\n", "\\n"), "\r", "\\r") + "\t";
        }
    }
    return line + "\r\n";
}

}  // namespace

void Test_Translation::OnFrame() {
    if (!Input::WasPressed(Key::Space)) return;
    GetTrans();
    Compare();
    Save();
    Logger::LogError("结束！");
}

void Test_Translation::GetTrans() {
    languageDic_trans = ReadByChinese(txtList_trans, "An entry of txtList_trans");
    languageDic_trans_1 = ReadByChinese(txtList_trans_1, "An entry of txtList_trans_1");
    // ReadLocal adds to this map, while the other two are replaced as a whole.
    languageDic_local.clear();
    for (const auto& table : txtList_local) ReadLocal(Required(table, "An entry of txtList_local"));
}

void Test_Translation::ReadLocal(const TextAsset& asset) {
    // Assets with the same name share one table here, and so end up in one file.
    LocalTable& table = languageDic_local[asset.Name()];
    for (const TextTableRow& row : ParseTextTable(asset.Name(), asset.Text())) {
        row.RequireColumns(kChinese + kLanguageCount);
        // The size before the insertion is the index of the entry about to be added: the third new
        // key gets 2. For a known key, place is its earlier index.
        const auto [place, isNew] = table.entryOfKey.try_emplace(row.columns[0], table.entries.size());
        if (isNew) {
            table.entries.emplace_back();
        } else {
            // A repeated key is logged, but its row still counts if its Chinese text is new.
            Log::Error("key={}/{}", row.columns[0], asset.Name());
        }
        std::vector<TextTableRow>& entry = table.entries[place->second];
        const auto isSameText = [&](const TextTableRow& other) {
            return other.columns[kChinese] == row.columns[kChinese];
        };
        // Only the Chinese text is compared, so a row that differs in another language alone is
        // dropped.
        if (std::ranges::none_of(entry, isSameText)) entry.push_back(row);
    }
}

// Replaces the English text of each local row whose Chinese text is in languageDic_trans but not
// in languageDic_trans_1. An empty English text there leaves the local one as it is.
void Test_Translation::Compare() {
    const auto merge = [this](TextTableRow& row) {
        const auto found = languageDic_trans.find(row.columns[kChinese]);
        if (found == languageDic_trans.end() || languageDic_trans_1.contains(found->first)) return;
        found->second.RequireColumns(kEnglish + 1);
        const std::string& english = found->second.columns[kEnglish];
        if (!english.empty()) row.columns[kEnglish] = english;
    };
    for (auto& [name, table] : languageDic_local) {
        for (auto& entry : table.entries) std::ranges::for_each(entry, merge);
    }
}

void Test_Translation::Save() const {
    const std::string folder = App().dataPath + "/A/csvs";
    // Checked before the loop, so that a missing folder stops the run before the first file is
    // written.
    if (!std::filesystem::is_directory(folder)) throw Error("The folder {} does not exist", folder);
    for (const auto& [name, table] : languageDic_local) {
        // Two header lines, because ParseTextTable skips that many.
        std::string text = HeaderLine() + HeaderLine();
        for (const auto& entry : table.entries) text += LineOf(entry);
        Files::Save(Files::Inside(folder, name + ".txt"), text);
    }
}

}  // namespace tarn
