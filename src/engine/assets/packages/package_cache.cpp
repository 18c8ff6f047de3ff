/*
 * Keeps downloaded packages in one folder, each file named by its digest. Prepare starts a Fetch
 * for each package on the web, which accepts a sound copy already there or downloads one. The
 * operations stay in fetches_, where a successful one is the proof that LocalFile asks for;
 * Prepare must therefore have finished first. Where a package lies is asked of PackageIndex each
 * time.
 */
#include "engine/assets/packages/package_cache.h"

#include "engine/assets/packages/package_index.h"
#include "engine/assets/packages/start_query.h"
#include "engine/base/application.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/job.h"
#include "engine/web/web_request.h"

namespace tarn {
namespace {

// The prefix covers https as well; other locations count as local.
bool IsOnWeb(std::string_view location) {
    return location.starts_with("http");
}

std::string CacheFolder() {
    return App().persistentDataPath + "/PackageCache";
}

// A package whose content changes gets a new file, while an unchanged one keeps its copy from
// catalogue to catalogue.
std::string CachePath(const std::string& md5) {
    return fmt::format("{}/{}.dat", CacheFolder(), md5);
}

auto CheckCopy(const std::string& md5) {
    // The path is worked out before the job starts, and path and digest are captured by value, as
    // the job may outlast the arguments.
    return RunJob([path = CachePath(md5), md5] { return Files::Exists(path) && Md5OfFile(path) == md5; });
}

auto KeepIfSound(Bytes content, const std::string& md5) {
    return RunJob([content = std::move(content), path = CachePath(md5), md5] {
        // Checked before saving, so content that does not match is never written under this
        // digest.
        if (Md5(content) != md5) return false;
        Files::Save(path, content);
        return true;
    });
}

Task Fetch(NoAnswer&, std::string url, std::string md5) {
    const auto cached = CheckCopy(md5);
    co_await cached;
    // A check that itself failed counts as no copy, and the package is fetched again.
    if (cached->Succeeded() && cached->Result()) co_return;

    const auto request = WebRequest::Get(url)->Send();
    co_await request;
    if (!request->Succeeded()) throw Error("{}: {}", url, request->ErrorText());

    const auto kept = KeepIfSound(request->TakeBody(), md5);
    co_await kept;
    if (!kept->Result()) throw Error("{} does not match the catalogue's digest", url);
}

}  // namespace

Task PackageCache::Prepare(std::vector<PackageEntry> packages) {
    std::vector<std::shared_ptr<Operation>> awaited;
    for (const PackageEntry& package : packages) {
        const std::string location = Service<PackageIndex>().Locate(package);
        if (!IsOnWeb(location)) continue;
        // Packages with the same digest share one entry. A new digest starts as null and gets a
        // fetch; one that is running or has succeeded is reused, and one that failed is started
        // again.
        auto& fetch = fetches_[package.md5];
        const bool failedBefore = fetch && fetch->IsDone() && !fetch->Succeeded();
        if (!fetch || failedBefore) fetch = StartQuery(Fetch, location, package.md5);
        awaited.push_back(fetch);
    }
    // All fetches have been started by now, so they run side by side. The list shares ownership of
    // them, because Prune may erase entries from fetches_ during a wait. The first failure in list
    // order is thrown, while the rest carry on.
    for (const auto& fetch : awaited) {
        co_await fetch;
        if (!fetch->Succeeded()) throw Error(fetch->ErrorText());
    }
}

std::string PackageCache::LocalFile(const PackageEntry& package) const {
    const std::string location = Service<PackageIndex>().Locate(package);
    if (!IsOnWeb(location)) return LocalPathOf(location).value_or(location);

    const auto fetch = fetches_.find(package.md5);
    if (fetch == fetches_.end() || !fetch->second->Succeeded())
        throw Error("{} has not been fetched", location);
    return CachePath(package.md5);
}

std::int64_t PackageCache::MissingBytes(const PackageEntry& package) const {
    const bool missing =
        IsOnWeb(Service<PackageIndex>().Locate(package)) && !Files::Exists(CachePath(package.md5));
    return missing ? package.size : 0;
}

void PackageCache::Prune(const Catalog& catalog) {
    std::error_code ignored;  // whatever stays is tried again with the next catalogue
    // With the error code, a folder that does not exist yet gives an empty range instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(CacheFolder(), ignored)) {
        const std::string md5 = file.path().stem();
        // A file whose name is not a digest is left alone.
        if (!IsMd5(md5) || std::ranges::count(catalog.packages, md5, &PackageEntry::md5) > 0) continue;
        std::filesystem::remove(file, ignored);
        // Otherwise LocalFile would go on naming the deleted file. If a later catalogue lists the
        // package again, it is fetched anew.
        fetches_.erase(md5);
    }
}

}  // namespace tarn
