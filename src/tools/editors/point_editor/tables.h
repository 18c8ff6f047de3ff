#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The tab-separated files that the point editor reads and writes, all below the application's folder. A
// missing file reads as empty, and a file is replaced only by a complete one.
namespace tarn::PointEditor {

// Writes "Tool/Map/TXT/<name>.txt". That folder is not made: an error names it when it is missing.
void SaveExport(std::string_view name, std::string_view text);
// Reads "map/<name>.txt", where a designer puts the export that is to be worked on.
std::string ReadBack(std::string_view name);
// Replaces "A/csvs/<name>.txt".
void SaveGameTable(std::string_view name, std::string_view text);

// The square areas that the game's area table declares open.
std::vector<int> GetAreaOpenList();
// The cells that the game's two city tables occupy.
std::set<int> ReadCityCells();

// The numbers of a field such as "[1,2]", quoted or not; none when it is empty.
std::optional<std::vector<int>> GetIntArrData(std::string_view field);
// A piece that is no integer gives 0; no pieces give none.
std::optional<std::vector<int>> ChangeStrArrToInt(std::span<const std::string> pieces);

}  // namespace tarn::PointEditor
