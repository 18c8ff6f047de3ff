#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarn {

// One line of a language table: an id, and then one text per language between tabs.
struct LanguageRow {
    int id;
    std::vector<std::string> texts;
};

// In the table's order. Lines end at line feeds only. One that does not begin with an id, such as a header,
// is skipped.
std::vector<LanguageRow> ParseLanguageTable(std::string_view text);

}  // namespace tarn
