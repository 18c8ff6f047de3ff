#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/operation.h"
#include "engine/reflect/value.h"
#include "engine/scene/scene.h"

namespace tarn {

// One load by key, and the handle that keeps its result loaded until it is released. A key that cannot be
// loaded logs an error and ends as a failure with an empty result.
class AssetLoad final : public Operation {
public:
    explicit AssetLoad(std::string key) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    // The asset, the instance (a SceneObject) or the Scene. None until done, and again once released.
    const Value& Result() const { return result_; }
    // The result as what it should be; empty when it is something else.
    template <class T = Asset>
    std::shared_ptr<T> GetAsset() const {
        return result_.GetShared<T>();
    }
    Ref<SceneObject> Instance() const;
    Ref<Scene> GetScene() const { return result_.GetObject<Scene>(); }

private:
    friend class PackageLoads;

    std::string key_;
    Value result_;
    bool released_ = false;
};

using AssetHandle = std::shared_ptr<AssetLoad>;

// An operation with an answer, which stays at its default when it fails. It needs no release.
template <class T>
class PackageQuery final : public Operation {
public:
    using Operation::Finish;
    T answer{};
};

// What one catalogue offers.
struct CatalogKeys {
    std::string catalog;
    std::vector<std::string> keys;
};

// A file that the system is about to open or fetch.
struct PackageLocation {
    bool isPackage = false;  // otherwise a catalogue or its hash file
    std::string primaryKey;  // the file's name, such as "script.dat"
    std::string internalId;  // a path or a web address
};

// Assets by key, out of the packages that the catalogue lists. A package on the web is fetched, checked
// against the catalogue's digest and cached before its first use. Every operation ends in a later frame
// than the one that began it. Main thread only.
namespace AssetPackages {

// Reads the catalogue: the one downloaded last, else the shipped one. Every other call does so if need be.
std::shared_ptr<Operation> Initialize();

// `key` may end in "#name" for a sub-asset.
AssetHandle Load(std::string key);
// A load that also fails when the asset is not a T.
AssetHandle Load(std::string key, bool (*accepts)(const Asset&));
template <class T>
AssetHandle Load(std::string key) {
    return Load(std::move(key), [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; });
}

// An instance of a template, with the template's local placement. Releasing the handle destroys it.
AssetHandle Instantiate(std::string key, Ref<Transform> parent = {});

// The scene takes the last piece of its key as its name. Its handle is released when it is unloaded.
AssetHandle LoadScene(std::string key, SceneMode mode);
std::shared_ptr<Operation> UnloadScene(Ref<Scene> scene);

// An asset is freed when its last handle is released and nothing else holds it; dropping a handle does not
// release it. Releasing an empty or released handle does nothing, and a load under way ends empty.
void Release(const AssetHandle& handle);
// Releases one of the handles whose result is this asset.
void ReleaseResult(const Object* result);

// The names of the catalogues of which the server has another version.
std::shared_ptr<PackageQuery<std::vector<std::string>>> CheckCatalogs();
// Fetches those, keeps them for later runs and uses them from now on.
std::shared_ptr<PackageQuery<std::vector<CatalogKeys>>> UpdateCatalogs(std::vector<std::string> catalogs);

// The bytes that loading all of these keys would have to fetch, and the fetching of them.
std::shared_ptr<PackageQuery<std::int64_t>> DownloadSize(std::vector<std::string> keys);
std::shared_ptr<Operation> Download(std::vector<std::string> keys);

// Asked for every location; it answers the path or address to use instead of the internal id.
void SetLocationRewrite(Delegate<std::string(const PackageLocation&)> rewrite);
// The folder of the persistent data directory in which downloaded catalogues are kept.
inline constexpr char kCatalogFolder[] = "Catalogs";

// For a scene that is opened without start-up: takes the server's packages from where tarn-pack wrote them,
// beside the application, and ignores downloaded catalogues. Call it before the first load.
void UseUnpublishedPackages();
// Offers the assets of a package file that no catalogue lists. They hide others of the same key.
void Mount(const std::string& path);

}  // namespace AssetPackages
}  // namespace tarn
