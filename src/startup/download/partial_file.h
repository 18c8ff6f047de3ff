#pragma once

#include <string>
#include <string_view>

namespace tarn::DownLoad {

inline constexpr std::string_view kPartialExtension = ".temp";

// A name or path without the last extension of its last segment; unchanged when that has none.
inline std::string ErasePostfix(std::string_view filePath) {
    const size_t last = filePath.find_last_of("./");
    return std::string(last != filePath.npos && filePath[last] == '.' ? filePath.substr(0, last) : filePath);
}

// Where a download lives until it is whole: "maps/a.dat.b.dat" gives "maps/a.dat.b.temp".
inline std::string PartialFileName(std::string_view name) {
    return ErasePostfix(name).append(kPartialExtension);
}

}  // namespace tarn::DownLoad
