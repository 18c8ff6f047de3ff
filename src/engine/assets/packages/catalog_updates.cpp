// The operations on catalogues and on whole packages.

#include "engine/assets/packages/package_cache.h"
#include "engine/assets/packages/package_index.h"
#include "engine/assets/packages/start_query.h"
#include "engine/base/digest.h"
#include "engine/base/strings.h"
#include "engine/web/web_request.h"

namespace tarn::AssetPackages {
namespace {

PackageIndex& Index() {
    return Service<PackageIndex>();
}

// Without a remote folder there is no address, and Required makes that an error. A caller for whom
// no server is a normal case has to ask LocateRemote first, as Check does.
Task FetchRemote(std::string& content, const char* file) {
    const std::string url = Required(Index().LocateRemote(file), "The remote catalogue's address");
    const auto request = WebRequest::Get(url)->Send();
    co_await request;
    if (!request->Succeeded()) throw Error("{}: {}", url, request->ErrorText());
    content = AsText(request->Body());
}

Task FetchHash(std::string& hash) {
    std::string text;
    co_await FetchRemote(text, Catalog::kHashFile);
    // Trimmed so that the file may end in a line break. The test that follows keeps some other
    // text, such as an error page, from being taken for a digest.
    hash = Trim(text);
    if (!IsMd5(hash)) throw Error("{} does not hold a digest", Catalog::kHashFile);
}

// The index has read its files in its constructor, so this only passes on the error kept there.
// The co_return is what makes the function a coroutine.
Task ReadCatalog(NoAnswer&) {
    if (!Index().LoadError().empty()) throw Error(Index().LoadError());
    co_return;
}

// Fetches just the small hash file and compares it with the digest of the catalogue in use.
// Without a server nothing counts as changed.
Task Check(std::vector<std::string>& changed) {
    if (!Index().LocateRemote(Catalog::kHashFile)) co_return;
    std::string hash;
    co_await FetchHash(hash);
    if (hash != Index().Hash()) changed.push_back(Catalog::kFile);
}

Task Update(std::vector<CatalogKeys>& updated, std::vector<std::string> catalogs) {
    // There is one catalogue, so other names in the list are ignored.
    if (std::ranges::count(catalogs, Catalog::kFile) == 0) co_return;
    std::string hash, text;
    co_await FetchHash(hash);
    co_await FetchRemote(text, Catalog::kFile);
    // The two files come in separate requests. If the server's release changes in between, they
    // disagree, and the update fails with the old catalogue still in use.
    if (Md5(AsBytes(text)) != hash) throw Error("{} does not match {}", Catalog::kFile, Catalog::kHashFile);
    try {
        Index().Adopt(text);
    } catch (const Error& error) {
        throw Error("The remote {}: {}", Catalog::kFile, error.what());
    }
    // Only after Adopt, so that the copies are judged by the new catalogue and those it still
    // lists are kept.
    Service<PackageCache>().Prune(Index().Current());
    updated.push_back({Catalog::kFile, Index().Current().Keys()});
}

Task Measure(std::int64_t& size, std::vector<std::string> keys) {
    // Needed gives each package once, so a dependency that several keys share is counted once.
    for (const PackageEntry& package : Index().Needed(keys))
        size += Service<PackageCache>().MissingBytes(package);
    co_return;
}

// The keys are taken by value, since the coroutine may run on after the caller's list is gone.
Task FetchAll(NoAnswer&, std::vector<std::string> keys) {
    Task preparing = Service<PackageCache>().Prepare(Index().Needed(keys));
    co_await std::move(preparing);
}

}  // namespace

std::shared_ptr<Operation> Initialize() {
    return StartQuery(ReadCatalog);
}

std::shared_ptr<PackageQuery<std::vector<std::string>>> CheckCatalogs() {
    return StartQuery(Check);
}

std::shared_ptr<PackageQuery<std::vector<CatalogKeys>>> UpdateCatalogs(std::vector<std::string> catalogs) {
    return StartQuery(Update, std::move(catalogs));
}

std::shared_ptr<PackageQuery<std::int64_t>> DownloadSize(std::vector<std::string> keys) {
    return StartQuery(Measure, std::move(keys));
}

std::shared_ptr<Operation> Download(std::vector<std::string> keys) {
    return StartQuery(FetchAll, std::move(keys));
}

void SetLocationRewrite(Delegate<std::string(const PackageLocation&)> rewrite) {
    Index().rewrite = std::move(rewrite);
}

void UseUnpublishedPackages() {
    Index().UseUnpublished();
}

}  // namespace tarn::AssetPackages
