/*
 * Finds, reads and writes the point editor's text files under dataPath. Exports go to one folder
 * and are read back from another, while game tables are read and replaced in a third.
 * GetAreaOpenList and ReadCityCells pick columns from GameTableRows, which turns a missing file
 * into no rows. ReadCityCells passes its column through GetIntArrData, which cleans the text and
 * leaves the conversion to ChangeStrArrToInt.
 */
#include "tools/editors/point_editor/tables.h"

#include "core/log/logger.h"
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace tarn::PointEditor {
namespace {

constexpr char kExportFolder[] = "Tool/Map/TXT", kReadBackFolder[] = "map", kGameTableFolder[] = "A/csvs";

// The name s_area in A/csvs becomes dataPath/A/csvs/s_area.txt.
Files::Path TablePath(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}/{}.txt", App().dataPath, folder, name);
}

std::string ReadIfPresent(const Files::Path& path) {
    return Files::Exists(path) ? Files::ReadText(path) : "";
}

// Without the rows that have fewer fields, such as headings.
std::vector<std::vector<std::string>> GameTableRows(std::string_view name, size_t fieldCount) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : SplitLines(ReadIfPresent(TablePath(kGameTableFolder, name)))) {
        // Callers index up to fieldCount - 1 without a further test, which this check makes valid.
        if (auto row = Split(line, "\t"); row.size() >= fieldCount) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

void SaveExport(std::string_view name, std::string_view text) {
    const Files::Path path = TablePath(kExportFolder, name);
    if (!std::filesystem::is_directory(path.parent_path()))
        throw Error("{}: the export folder does not exist", path.string());
    Files::Save(path, text);
    // Reached once Save has returned, so a write that throws is not reported as saved.
    Logger::Log(LogColor::red, fmt::format("保存成功：{}", name));
}

std::string ReadBack(std::string_view name) {
    std::string text = ReadIfPresent(TablePath(kReadBackFolder, name));
    Logger::Log(LogColor::red, fmt::format("读取成功：{}", name));
    return text;
}

void SaveGameTable(std::string_view name, std::string_view text) {
    Files::Save(TablePath(kGameTableFolder, name), text);
}

std::vector<int> GetAreaOpenList() {
    constexpr size_t kId = 0, kIsOpen = 2;
    std::vector<int> open;
    for (const auto& row : GameTableRows("s_area", kIsOpen + 1)) {
        // The flag is compared as text: 1 is open, 01 is not. Rows whose id is no integer are
        // dropped.
        if (const std::optional<int> id = ParseInt(row[kId]); id && row[kIsOpen] == "1") open.push_back(*id);
    }
    return open;
}

std::set<int> ReadCityCells() {
    constexpr size_t kCells = 6;
    std::set<int> cells;
    for (const char* table : {"s_city", "s_berlin_war"}) {
        for (const auto& row : GameTableRows(table, kCells + 1)) {
            // The set merges cells named by both tables; an empty field yields no list and adds
            // nothing.
            if (const auto codes = GetIntArrData(row[kCells])) cells.insert(codes->begin(), codes->end());
        }
    }
    return cells;
}

std::optional<std::vector<int>> GetIntArrData(std::string_view field) {
    std::string bare(Trim(field));
    std::erase_if(bare, [](char c) { return c == '"' || c == '[' || c == ']'; });
    std::vector<std::string> pieces = Split(bare, ",");
    // Empty pieces go before the conversion, which would make them 0: [1,,2] gives 1 and 2, and []
    // gives no value.
    std::erase(pieces, "");
    return ChangeStrArrToInt(pieces);
}

std::optional<std::vector<int>> ChangeStrArrToInt(std::span<const std::string> pieces) {
    if (pieces.empty()) return std::nullopt;
    std::vector<int> numbers;
    // A bad piece keeps its place: 1, x, 3 gives 1, 0, 3.
    for (const std::string& piece : pieces) numbers.push_back(ParseInt(piece).value_or(0));
    return numbers;
}

}  // namespace tarn::PointEditor
