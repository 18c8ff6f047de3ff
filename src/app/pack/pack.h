#pragma once

#include <filesystem>
#include <string>

namespace tarn {

struct PackOptions {
    std::filesystem::path source;
    std::filesystem::path out;
    std::string server;  // what "{server}" stands for; when empty, pack.json says
};

// Makes `out`/app and `out`/content, as docs/publishing.md lays them out. The same input gives the same
// bytes. An error names the file at fault, and leaves an earlier pack as it was.
void Pack(const PackOptions& options);

}  // namespace tarn
