/*
 * Converts version list entries between JSON and AssetInfo, under the same three member names both
 * ways.
 */
#include "core/assets/asset_info.h"

#include "engine/base/json.h"

namespace tarn {

AssetInfo AssetInfo::FromJson(const Json& json) {
    // Filled by position, so the order must match the fields' declaration.
    return {json.StringOr("name"), json.StringOr("md5"), json.LongOr("size")};
}

std::vector<AssetInfo> AssetInfo::ParseArray(std::string_view text) {
    const Json array = Json::Parse(text);
    std::vector<AssetInfo> entries;
    for (const Json& entry : array.AsArray()) entries.push_back(FromJson(entry));
    return entries;
}

Json AssetInfo::ToJson() const {
    return Json::Of({{"name", name}, {"md5", md5}, {"size", size}});
}

}  // namespace tarn
