#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_packages.h"
#include "engine/assets/packages/catalog.h"
#include "engine/base/task.h"

namespace tarn {

// Gives every package a local file: one that is located on the web is fetched into the persistent data
// directory. Fetched or found there, it is used only once it has matched its digest in this run.
class PackageCache {
public:
    // Makes all of them local, and throws when one cannot be. It does not wait when none is on the web.
    Task Prepare(std::vector<PackageEntry> packages);
    // Throws for a package on the web that has not been prepared.
    std::string LocalFile(const PackageEntry& package) const;
    // The bytes that preparing it would fetch.
    std::int64_t MissingBytes(const PackageEntry& package) const;
    // Deletes the copies of packages that this catalogue does not list.
    void Prune(const Catalog& catalog);

private:
    std::map<std::string, std::shared_ptr<Operation>> fetches_;  // by digest
};

}  // namespace tarn
