#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/assets/zip_archive.h"

namespace tarn {

// The files of every local package, as one store, so that an asset may mention a key of another package or a
// built-in resource. A package stays open only until the end of the frame. The largest file that it reads
// into memory is the built-in resource "Settings/Packages" as {"largestEntryMiB": 2048}, which is also the
// default.
class PackageStore final : public AssetStore {
public:
    PackageStore();

    bool Has(std::string_view key) const;
    bool IsMounted(std::string_view key) const;
    void Mount(const std::string& path);

private:
    struct Place {
        std::string archive, file;
    };

    std::optional<File> Read(const std::string& key) override;
    AssetStore* Fallback() override;
    std::optional<Place> Find(const std::string& key) const;
    ZipReader& Open(const std::string& path);
    std::uint64_t LargestEntry();

    std::map<std::string, Place, std::less<>> mounted_;
    std::map<std::string, ZipReader> open_;
    std::optional<std::uint64_t> largestEntry_;
};

}  // namespace tarn
