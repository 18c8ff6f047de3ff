/*
 * Holds the catalogue in use and answers which package has a key, what that package needs and
 * where it lies. The constructor reads the settings, the shipped catalogue and then a downloaded
 * one, which takes its place; Adopt and UseUnpublished switch catalogues later. All of them go
 * through Use, which renews catalog_, hash_ and sources_ together, since sources_ points into the
 * catalogue's packages.
 */
#include "engine/assets/packages/package_index.h"

#include <set>

#include "engine/assets/asset_importers.h"
#include "engine/base/application.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/save_queue.h"
#include "engine/base/services.h"

namespace tarn {
namespace {

// Hands the text of a file to `use` when the file exists. Gives the error, naming the file, or nothing.
std::string TryFile(const std::string& path, const std::function<void(const std::string&)>& use) {
    try {
        if (Files::Exists(path)) use(Files::ReadText(path));
        return {};
    } catch (const Error& error) {
        return fmt::format("{}: {}", path, error.what());
    }
}

}  // namespace

PackageIndex::PackageIndex() {
    const std::string folder = fmt::format("{}/{}/", App().StreamingAssetsPath(), Catalog::kShippedFolder);
    // An Error in either shipped file does not leave the constructor: it is kept in loadError_,
    // which Initialize reports. A file that does not exist is no error.
    loadError_ = TryFile(folder + PackageSettings::kFile,
                         [&](const std::string& text) { settings_ = PackageSettings::Parse(text); });
    loadError_ += TryFile(folder + Catalog::kFile, [&](const std::string& text) {
        Use(text);
        // Set only after Use has accepted the text, so it stays empty when the catalogue cannot be
        // parsed, and UseUnpublished then does nothing.
        shippedText_ = text;
    });
    if (!loadError_.empty()) Log::Error(loadError_);

    // A catalogue that an earlier index of this run adopted may still be on its way to the disk.
    if (auto* saves = FindService<SaveQueue>()) saves->Settle(DownloadedPath());
    // Has to follow the shipped catalogue, whose text gives this file its name. If the download
    // cannot be parsed, Use throws before it changes anything, so the shipped one stays in force.
    const std::string error = TryFile(DownloadedPath(), [&](const std::string& text) { Use(text); });
    if (!error.empty()) Log::Warning("{}; going on with the shipped catalogue", error);
}

// Named after the shipped catalogue, so that a new application does not pick up its predecessor's download.
std::string PackageIndex::DownloadedPath() const {
    return fmt::format("{}/{}/{}.json", App().persistentDataPath, AssetPackages::kCatalogFolder,
                       Md5(AsBytes(shippedText_)));
}

void PackageIndex::Use(const std::string& text) {
    // Parsed first: an error leaves the old catalogue, digest and sources as they were.
    catalog_ = Catalog::Parse(text);
    // The digest is of the text as it came, not of Format's output, because Check compares it with
    // the one the server publishes.
    hash_ = Md5(AsBytes(text));
    sources_.clear();
    for (const PackageEntry& package : catalog_.packages) {
        for (const std::string& file : package.files) {
            // When two packages list the same key, emplace keeps the first.
            sources_.emplace(AssetImporters::KeyOf(file), Source{&package, file});
        }
    }
}

void PackageIndex::Adopt(const std::string& text) {
    // Throws for a bad catalogue before anything is written, so the earlier download stays on
    // disk.
    Use(text);
    // Only a later run reads it, so the frame does not wait for the disk.
    const auto save =
        Service<SaveQueue>().Save(DownloadedPath(), std::make_shared<const Bytes>(text.begin(), text.end()));
    // A weak pointer, because the save holds this callback, and a shared one would make it keep
    // itself alive.
    save->WhenDone([save = std::weak_ptr(save)] {
        const auto ended = save.lock();
        if (ended && !ended->Succeeded())
            Log::Warning("The catalogue will have to be fetched again: {}", ended->ErrorText());
    });
}

void PackageIndex::UseUnpublished() {
    if (shippedText_.empty() || settings_.unpublishedFolder.empty()) return;
    // From here on, packages that are not shipped are looked for in this folder. Names are
    // appended directly, so unpublishedFolder needs its closing slash.
    settings_.remoteFolder = App().dataPath + "/" + settings_.unpublishedFolder;
    // Goes back to the shipped catalogue, dropping a downloaded one that may list other packages.
    Use(shippedText_);
}

// The result points into sources_ and is good until the next Use.
const PackageIndex::Source* PackageIndex::Find(std::string_view key) const {
    const auto found = sources_.find(MainKey(key));
    return found == sources_.end() ? nullptr : &found->second;
}

// Collects the packages of the keys, then their dependencies, breadth first; unknown keys are
// skipped. If A needs B and C, and B needs C, pending becomes A, B, C, C and the result A, B, C.
// The set of seen packages also ends the walk when packages depend on each other.
std::vector<PackageEntry> PackageIndex::Needed(const std::vector<std::string>& keys) const {
    std::vector<const PackageEntry*> pending;
    for (const std::string& key : keys) {
        if (const Source* source = Find(key)) pending.push_back(source->package);
    }

    std::set<const PackageEntry*> seen;
    std::vector<PackageEntry> needed;
    // By index, because the loop body appends to pending, which would invalidate iterators.
    for (size_t i = 0; i < pending.size(); ++i) {
        const PackageEntry& package = *pending[i];
        if (!seen.insert(&package).second) continue;
        // Copies, so that a caller can hold them across a change of catalogue. Their dependencies
        // and files are left empty.
        needed.push_back({package.name, package.md5, package.size, package.shipped, {}, {}});
        // Never null, since Parse has made sure that every dependency is listed.
        for (const std::string& name : package.dependencies) pending.push_back(catalog_.Find(name));
    }
    return needed;
}

std::string PackageIndex::Locate(const PackageEntry& package) const {
    const std::string folder =
        package.shipped ? fmt::format("{}/{}/", App().StreamingAssetsPath(), Catalog::kShippedPackages)
                        : settings_.remoteFolder;
    return Rewritten({true, package.name, folder + package.name});
}

std::optional<std::string> PackageIndex::LocateRemote(const std::string& catalogFile) const {
    // No remote folder means no server, which Check takes as nothing to update.
    if (settings_.remoteFolder.empty()) return std::nullopt;
    return Rewritten({false, catalogFile, settings_.remoteFolder + catalogFile});
}

std::string PackageIndex::Rewritten(const PackageLocation& location) const {
    // Without a rewrite, or once it has expired, the location stands as it is.
    return rewrite && !rewrite.IsExpired() ? rewrite(location) : location.internalId;
}

}  // namespace tarn
