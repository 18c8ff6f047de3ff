#include "startup/hot_update/version_list.h"

#include <set>

#include "core/assets/asset_info.h"
#include "engine/assets/packages/catalog.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

// The reader's own position counts within the piece that it was given.
constexpr std::string_view kPieceLine = " at line 1, column ";

AssetInfo ReadRecord(const Json& record) {
    AssetInfo info = AssetInfo::FromJson(record);
    RequirePlainName(info.name);
    if (info.md5.empty() || info.size < 0) throw Error("{} lacks a digest or a size", info.name);
    return info;
}

// "res_versions_remote, line 7, column 12: ...", without the file when there is no name.
std::string Place(std::string_view file, std::string_view unit, size_t number, std::string_view what) {
    std::string place = file.empty() ? "" : std::string(file) + ", ";
    place += fmt::format("{} {}", unit, number);
    std::string message(what);
    if (const size_t at = message.find(kPieceLine); at != message.npos) {
        const size_t digits = at + kPieceLine.size();
        const size_t end = message.find_first_not_of("0123456789", digits);
        place += ", column " + message.substr(digits, end - digits);
        message.erase(at, end - at);
    }
    return place + ": " + message;
}

void KeepFirst(AssetInfo info, std::vector<AssetInfo>& list, std::set<std::string>& names) {
    if (names.insert(info.name).second) list.push_back(std::move(info));
}

}  // namespace

std::vector<AssetInfo> ParseVersionList(std::string_view text, std::string_view file) {
    std::vector<AssetInfo> list;
    std::set<std::string> names;
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (IsBlank(lines[i])) continue;
        try {
            KeepFirst(ReadRecord(Json::Parse(lines[i])), list, names);
        } catch (const Error& error) {
            throw Error("{}", Place(file, "line", i + 1, error.what()));
        }
    }
    return list;
}

std::string FormatVersionList(std::span<const AssetInfo> list) {
    std::string text;
    for (const AssetInfo& info : list) text += info.ToJson().Dump() + "\n";
    return text;
}

std::vector<AssetInfo> ParseVideoList(std::string_view text, std::string_view file) {
    const std::string prefix = file.empty() ? "" : std::string(file) + ": ";
    Json records;
    try {
        records = Json::Parse(text);
        records.AsArray();
    } catch (const Error& error) {
        throw Error("{}{}", prefix, error.what());
    }
    std::vector<AssetInfo> list;
    std::set<std::string> names;
    for (size_t i = 0; i < records.AsArray().size(); ++i) {
        try {
            KeepFirst(ReadRecord(records.AsArray()[i]), list, names);
        } catch (const Error& error) {
            throw Error("{}", Place(file, "record", i + 1, error.what()));
        }
    }
    return list;
}

std::string FormatVideoList(std::span<const AssetInfo> list) {
    Json::Array records;
    for (const AssetInfo& info : list) records.push_back(info.ToJson());
    return Json(std::move(records)).Dump();
}

}  // namespace tarn
