#include "support/keyed_assets.h"

#include "engine/assets/asset_packages.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/services.h"
#include "support/temp_folder.h"

namespace tarn {
namespace {

struct OfferedPackages {
    TempFolder folder;
    int count = 0;
};

}  // namespace

void OfferAssets(const std::map<std::string, std::string>& files) {
    std::map<std::string, Bytes> entries;
    for (const auto& [name, content] : files) entries[name] = ToBytes(content);

    auto& offered = Service<OfferedPackages>();
    const std::string path = offered.folder / fmt::format("offered{}.dat", offered.count++);
    WriteZip(path, entries);
    AssetPackages::Mount(path);
}

}  // namespace tarn
