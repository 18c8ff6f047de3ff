/*
 * Finds asset files by key and reads them out of zip archives. Find turns a key into an archive
 * and a file name, trying mounted packages before the catalogue, and Read extracts that file
 * through Open. The readers in open_ are shared by the reads of a frame and closed in its
 * destruction phase, so a reference from Open must not be kept longer.
 */
#include "engine/assets/packages/package_store.h"

#include "engine/assets/asset.h"
#include "engine/assets/asset_importers.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/packages/package_cache.h"
#include "engine/assets/packages/package_index.h"
#include "engine/base/error.h"
#include "engine/base/frame_loop.h"
#include "engine/base/json.h"
#include "engine/base/services.h"

namespace tarn {

PackageStore::PackageStore() {
    Service<FrameLoop>().Add(FramePhase::Destruction, [this] { open_.clear(); });
}

bool PackageStore::Has(std::string_view key) const {
    return IsMounted(key) || Service<PackageIndex>().Find(key);
}

// Mounted files are listed without a sub-asset: "Atlas#sprite" is looked up as "Atlas".
bool PackageStore::IsMounted(std::string_view key) const {
    return mounted_.contains(MainKey(key));
}

// A key that is already mounted moves to the archive mounted last.
void PackageStore::Mount(const std::string& path) {
    const ZipReader& archive = Open(path);
    for (size_t i = 0; i < archive.Count(); ++i) {
        const ZipEntry entry = archive.Entry(i);
        if (!entry.IsFolder()) mounted_[AssetImporters::KeyOf(entry.name)] = {path, entry.name};
    }
}

std::optional<PackageStore::Place> PackageStore::Find(const std::string& key) const {
    if (const auto found = mounted_.find(key); found != mounted_.end()) return found->second;
    const auto* source = Service<PackageIndex>().Find(key);
    if (!source) return std::nullopt;
    return Place{Service<PackageCache>().LocalFile(*source->package), source->file};
}

std::optional<AssetStore::File> PackageStore::Read(const std::string& key) {
    const std::optional<Place> place = Find(key);
    if (!place) return std::nullopt;
    ZipReader& archive = Open(place->archive);
    const std::optional<size_t> index = archive.Find(place->file);
    if (!index) throw Error("{} lacks {}, which the catalogue lists", place->archive, place->file);
    return File{place->file, archive.Read(*index, LargestEntry())};
}

// Worked out at the first read and then kept; 2048 MiB becomes 2147483648 bytes. After an error
// nothing is kept, so the next read tries again.
std::uint64_t PackageStore::LargestEntry() {
    if (largestEntry_) return *largestEntry_;
    constexpr char kSettings[] = "Settings/Packages";
    std::int64_t mebibytes = ZipReader::kLargestRead >> 20;
    if (const auto settings = BuiltinResources::Get<TextAsset>(kSettings)) {
        try {
            mebibytes = Json::Parse(settings->Text()).LongOr("largestEntryMiB", mebibytes);
        } catch (const Error& error) {
            throw Error("{}: {}", kSettings, error.what());
        }
        // The upper bound keeps the shift below from overflowing, and a negative number would turn
        // into a huge unsigned one.
        if (mebibytes < 0 || mebibytes > (INT64_MAX >> 20)) {
            throw Error("{}: \"largestEntryMiB\" is {}, which no file can be", kSettings, mebibytes);
        }
    }
    return *(largestEntry_ = static_cast<std::uint64_t>(mebibytes) << 20);
}

AssetStore* PackageStore::Fallback() {
    return &Service<BuiltinResources>();
}

ZipReader& PackageStore::Open(const std::string& path) {
    // The archive is opened only when the path is not in the map yet.
    return open_.try_emplace(path, path).first->second;
}

}  // namespace tarn
