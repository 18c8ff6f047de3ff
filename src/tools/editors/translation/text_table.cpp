/*
 * Splits the text of a table into rows that carry the table's name and their line number, so that
 * a later column check can say where a short row stands.
 */
#include "tools/editors/translation/text_table.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace tarn {

void TextTableRow::RequireColumns(size_t count) const {
    if (columns.size() < count) {
        throw Error("{}, line {}: expected {} columns but found {}", table, line, count, columns.size());
    }
}

std::vector<TextTableRow> ParseTextTable(const std::string& table, std::string_view text) {
    constexpr int kHeaderLines = 2;
    std::vector<TextTableRow> rows;
    for (int number = 0; const std::string& line : SplitLines(text)) {
        // Empty lines are counted too, so the numbers match the file: the first data line is
        // number 3.
        if (++number > kHeaderLines && !line.empty()) rows.push_back({table, number, Split(line, "\t")});
    }
    return rows;
}

}  // namespace tarn
