#include "startup/hot_update/version_list.h"

#include <set>

#include "core/assets/asset_info.h"
#include "engine/assets/packages/catalog.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

std::vector<AssetInfo> ReadRecords(const Json::Array& records) {
    std::vector<AssetInfo> list;
    std::set<std::string> names;
    for (const Json& record : records) {
        AssetInfo info = AssetInfo::FromJson(record);
        RequirePlainName(info.name);
        if (info.md5.empty() || info.size < 0) throw Error("{} lacks a digest or a size", info.name);
        if (names.insert(info.name).second) list.push_back(std::move(info));
    }
    return list;
}

}  // namespace

std::vector<AssetInfo> ParseVersionList(std::string_view text) {
    Json::Array records;
    for (const std::string& line : SplitLines(text)) {
        if (!IsBlank(line)) records.push_back(Json::Parse(line));
    }
    return ReadRecords(records);
}

std::string FormatVersionList(std::span<const AssetInfo> list) {
    std::string text;
    for (const AssetInfo& info : list) text += info.ToJson().Dump() + "\n";
    return text;
}

std::vector<AssetInfo> ParseVideoList(std::string_view text) {
    return ReadRecords(Json::Parse(text).AsArray());
}

std::string FormatVideoList(std::span<const AssetInfo> list) {
    Json::Array records;
    for (const AssetInfo& info : list) records.push_back(info.ToJson());
    return Json(std::move(records)).Dump();
}

}  // namespace tarn
