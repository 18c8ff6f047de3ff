#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tarn {

// The cells that hold something, as text. Rows and columns count from 0.
struct Sheet {
    std::string name;
    std::map<int, std::map<int, std::string>> rows;
    int columnCount = 0;

    int RowCount() const { return rows.empty() ? 0 : rows.rbegin()->first + 1; }
    // Empty where there is none.
    const std::string& Cell(int row, int column) const;
};

// The sheets of an ".xlsx" file, in order. A formula gives its last result, and number formats are not
// applied. A file that is broken, or would unfold to more than `maxBytes`, is an error that names it.
std::vector<Sheet> ReadWorkbook(const std::filesystem::path& path, size_t maxBytes = 128 << 20);

}  // namespace tarn
