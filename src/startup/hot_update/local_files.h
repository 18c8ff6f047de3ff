#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/task.h"

namespace tarn {

struct AssetInfo;

// The files below a folder, as sorted paths relative to it; none for a missing folder. A link to a folder is
// not followed.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);
// 0 for a missing file.
std::int64_t FileSize(const std::filesystem::path& path);
// The record of one of them. A file that cannot be read has an empty digest. Any thread.
AssetInfo DescribeFile(const std::filesystem::path& folder, const std::string& name);

// Fills `found` with the records of those whose name has this ending, hashing side by side on the pool.
Task ScanFolder(std::string folder, std::string ending, std::vector<AssetInfo>& found);

}  // namespace tarn
