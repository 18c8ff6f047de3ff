#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

struct AssetInfo;

inline constexpr char kRemoteListFile[] = "res_versions_remote";
inline constexpr char kShippedListFile[] = "res_versions_streaming";
inline constexpr char kRemoteVideoListFile[] = "Config_Video.json";

// The lists of packages and videos. The readers keep the file's order and the first record of each name, and
// name each repeated name once in a warning. They throw for a malformed record (one that lacks a member,
// whose size is no whole number of 0 or more, or whose MD5 is not 32 hexadecimal digits), and for a name that
// would lead out of the folder that it belongs in; the error starts with the place, `file` and the line or
// the record, as in "res_versions_remote, line 7: ...". MD5s are kept in lower case.

// One JSON record a line, as in "res_versions_remote".
std::vector<AssetInfo> ParseVersionList(std::string_view text, std::string_view file = {});
std::string FormatVersionList(std::span<const AssetInfo> list);

// One JSON array, as in "Config_Video.json".
std::vector<AssetInfo> ParseVideoList(std::string_view text, std::string_view file = {});
std::string FormatVideoList(std::span<const AssetInfo> list);

}  // namespace tarn
