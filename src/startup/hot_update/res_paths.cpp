/*
 * Parses the resource path table, and decides for an asset-package location whether it is read
 * from the local folder, the file server or where it already points.
 */
#include "startup/hot_update/res_paths.h"

#include <algorithm>

#include "engine/assets/asset_packages.h"
#include "engine/base/application.h"
#include "engine/base/strings.h"

namespace tarn {

ResPathTable ParseResPathTable(std::string_view text) {
    constexpr size_t kHeaderLines = 2;
    const std::vector<std::string> lines = SplitLines(text);
    ResPathTable table;
    for (size_t i = kHeaderLines; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const std::vector<std::string> columns = Split(lines[i], "\t");
        if (columns.size() < 3) {
            Log::Warning("Config_ResPath: line {} has fewer than three columns", i + 1);
        } else {
            table[columns[1]] = {columns[0] == "1", columns[1], columns[2]};
        }
    }
    return table;
}

namespace MyDLL::Tool {

std::string ABPath(const ABPathQuery& query, const std::function<bool(const std::string&)>& fileExists) {
    const std::string& id = query.internalId;
    const bool isOnWeb = id.starts_with("http");

    if (query.isPackage) {
        const std::string& key = query.primaryKey;
        const std::string name = key.ends_with(".bundle") ? ReplaceAll(key, ".bundle", ".dat") : key;
        const std::string local = query.localFolder + name;
        // A listed package is answered without a look at the disk; fileExists is asked only for
        // the others.
        if (std::ranges::count(query.resList_remote, name) > 0 || fileExists(local)) return local;
        return isOnWeb ? query.url_file + name : id;
    }

    if (!isOnWeb) return id;
    if (id.ends_with(".json") || id.ends_with(".hash")) {
        // Only the last name is kept: an id ending in "/v1/catalog.json" becomes url_file +
        // "catalog.json", unless it contains "/aa/".
        return Contains(id, "/aa/") ? id : query.url_file + id.substr(id.rfind('/') + 1);
    }
    return query.url_file + query.primaryKey;
}

std::string JsonPath() {
    return fmt::format("{}/{}/", App().persistentDataPath, AssetPackages::kCatalogFolder);
}

}  // namespace MyDLL::Tool
}  // namespace tarn
