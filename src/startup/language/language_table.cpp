/*
 * Splits the text into lines and tabbed columns and keeps the rows whose first column parses as a
 * number: 12, A and B give id 12 with two texts.
 */
#include "startup/language/language_table.h"

#include "engine/base/strings.h"

namespace tarn {

std::vector<LanguageRow> ParseLanguageTable(std::string_view text) {
    std::vector<LanguageRow> rows;
    for (const std::string& line : Split(text, "\n")) {
        const std::vector<std::string> columns = Split(line, "\t");
        if (const auto id = ParseInt(columns[0])) rows.push_back({*id, {columns.begin() + 1, columns.end()}});
    }
    return rows;
}

}  // namespace tarn
