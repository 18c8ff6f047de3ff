#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarn {

// One data line of a game text table. Column 0 is its key and column 1 the Chinese text.
struct TextTableRow {
    std::string table;
    int line;
    std::vector<std::string> columns;

    // An error naming table and line when it has fewer.
    void RequireColumns(size_t count) const;
};

// The lines after the two headers that are not empty, split at tabs. `table` names it in errors.
std::vector<TextTableRow> ParseTextTable(const std::string& table, std::string_view text);

}  // namespace tarn
