#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/assets/asset_info.h"

// The rules that decide, for each file that the server lists, where it is to come from. They touch no file.
namespace tarn {

using AssetList = std::vector<AssetInfo>;
using AssetMap = std::map<std::string, AssetInfo>;

// The first record of a name wins.
AssetMap ByName(std::span<const AssetInfo> list);

struct PackagePlan {
    std::vector<std::string> damaged;  // local files to delete first
    AssetList copies, downloads;
};

// Also sets each record of `persisted` to the bytes of that package that are present, counting a package to
// be copied as whole.
PackagePlan ComparePackages(const AssetList& remote, const AssetMap& shipped, const AssetMap& local,
                            AssetMap& persisted);

struct VideoPlan {
    std::map<std::string, bool> playShipped;
    AssetList downloads;
};

// Local videos count by their file name alone, whatever folder they are in.
VideoPlan CompareVideos(const AssetList& remote, const AssetList& shipped, AssetList local);

}  // namespace tarn
