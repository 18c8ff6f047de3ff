#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace tarn {

// One row of the resource path table, "Config_ResPath".
struct AssetPath {
    bool isHot = false;  // in an asset package, as opposed to built in
    std::string name;
    std::string path;
};

using ResPathTable = std::map<std::string, AssetPath, std::less<>>;

// Two header lines, then rows of three columns between tabs. A later row replaces an earlier one of its
// name; a row with too few columns is skipped with a warning.
ResPathTable ParseResPathTable(std::string_view text);

namespace MyDLL::Tool {

// A location of the asset-package system, and what the hot update knows.
struct ABPathQuery {
    bool isPackage = false;
    std::string primaryKey;
    std::string internalId;
    std::string url_file;     // the package folder on the file server
    std::string localFolder;  // the local one, with its closing slash
    std::span<const std::string> resList_remote;
};

// Where to find it: packages in their verified local copies, and catalogues on the file server.
std::string ABPath(const ABPathQuery& query, const std::function<bool(const std::string&)>& fileExists);
// The folder of the downloaded catalogues, with its closing slash.
std::string JsonPath();

}  // namespace MyDLL::Tool
}  // namespace tarn
