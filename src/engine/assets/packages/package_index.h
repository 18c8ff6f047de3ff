#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_packages.h"
#include "engine/assets/packages/catalog.h"

namespace tarn {

// The catalogue in use: which package holds a key, and where that package is. It is read when this service is
// made; an application without one simply has no keys.
class PackageIndex {
public:
    struct Source {
        const PackageEntry* package;
        std::string file;
    };

    PackageIndex();

    // Why the shipped catalogue could not be read; empty when it could.
    const std::string& LoadError() const { return loadError_; }
    const Catalog& Current() const { return catalog_; }
    const std::string& Hash() const { return hash_; }

    // Null for a key that no package holds. It lasts until the catalogue changes.
    const Source* Find(std::string_view key) const;
    // The packages that loading these keys needs, each once.
    std::vector<PackageEntry> Needed(const std::vector<std::string>& keys) const;

    // Paths or addresses, after the rewrite. Without a server there is no remote catalogue file.
    std::string Locate(const PackageEntry& package) const;
    std::optional<std::string> LocateRemote(const std::string& catalogFile) const;

    // Uses a downloaded catalogue from now on, and in later runs. Throws when it is broken.
    void Adopt(const std::string& text);
    void UseUnpublished();

    Delegate<std::string(const PackageLocation&)> rewrite;

private:
    void Use(const std::string& text);
    std::string Rewritten(const PackageLocation& location) const;
    std::string DownloadedPath() const;

    PackageSettings settings_;
    std::string shippedText_, loadError_;
    Catalog catalog_;
    std::string hash_;
    std::map<std::string, Source, std::less<>> sources_;
};

// "Atlas" for "Atlas#sprite".
inline std::string_view MainKey(std::string_view key) {
    return key.substr(0, key.find('#'));
}

}  // namespace tarn
