// Loading by key, and the handles that keep the results.

#include <map>

#include "engine/assets/packages/package_cache.h"
#include "engine/assets/packages/package_index.h"
#include "engine/assets/packages/package_store.h"
#include "engine/assets/packages/start_query.h"
#include "engine/assets/scene_asset.h"
#include "engine/assets/template.h"
#include "engine/scene/world.h"

namespace tarn {

// Runs each load as a task and keeps the finished ones whose result is an asset in held_ until
// they are released. An entry there keeps its load alive even when the caller drops the handle.
class PackageLoads {
public:
    // Turns the loaded asset into the load's result, or throws.
    using Use = std::function<Value(const std::shared_ptr<Asset>&)>;

    AssetHandle Start(std::string key, Use use) {
        auto load = std::make_shared<AssetLoad>(std::move(key));
        Service<TaskScheduler>().Start(Run(load, std::move(use)));
        return load;
    }

    // Takes the handle by value: ReleaseResult passes a reference into held_, which the erase
    // below would otherwise destroy while it is in use.
    void Release(AssetHandle load) {
        // The flag makes a second release do nothing. Set before the load is complete, it also
        // makes Run skip Complete.
        if (!load || std::exchange(load->released_, true)) return;
        Destroy(load->Instance());
        // Two loads may share one asset, so only the entry of this very load goes and the other
        // keeps its own.
        const auto [first, last] = held_.equal_range(load->result_.GetObject());
        const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second == load; });
        if (found != last) held_.erase(found);
        load->result_ = {};
    }

    // Releases one load per call, so an asset that was loaded twice takes two calls. An object
    // that is not in held_ is ignored.
    void ReleaseResult(const Object* result) {
        if (const auto found = held_.find(result); found != held_.end()) Release(found->second);
    }

private:
    Task Run(AssetHandle load, Use use) {
        co_await NextFrame();
        std::string error;
        try {
            // Prepare is no coroutine, so an unknown key throws from this call itself, still
            // inside the try.
            Task preparing = Prepare(load->Key());
            co_await std::move(preparing);
            if (!load->released_) Complete(load, use);
        } catch (const std::exception& failure) {
            error = fmt::format("Cannot load \"{}\": {}", load->Key(), failure.what());
            Log::Error(error);
        }
        // Outside the try, so that success, failure and an early release all finish the load. A
        // released one finishes without an error.
        load->Finish(error);
    }

    static Task Prepare(const std::string& key) {
        const auto& store = Service<PackageStore>();
        if (!store.Has(key)) throw Error("no package has that key");
        std::vector<PackageEntry> needed;
        // A mounted key needs nothing prepared, so the list stays empty.
        if (!store.IsMounted(key)) needed = Service<PackageIndex>().Needed({key});
        return Service<PackageCache>().Prepare(std::move(needed));
    }

    void Complete(const AssetHandle& load, const Use& use) {
        const std::shared_ptr<Asset> asset = Service<PackageStore>().Load(load->Key());
        if (!asset) throw Error("there is no such sub-asset");
        // When this throws, nothing has been held yet and the load ends with the error alone.
        load->result_ = use(asset);
        // Instances and scenes belong to the world, and hold their own assets.
        if (load->GetAsset()) held_.emplace(asset.get(), load);
    }

    std::multimap<const Object*, AssetHandle> held_;
};

namespace {

// Run puts the key in front of the message: Cannot load "Atlas": it is not a template.
template <class T>
const T& Expect(const Asset& asset, std::string_view what) {
    const auto* wanted = dynamic_cast<const T*>(&asset);
    if (!wanted) throw Error("it is not {}", what);
    return *wanted;
}

// The reference is tested when the task runs, so a scene that is gone by then counts as unloaded.
Task Unload(NoAnswer&, Ref<Scene> scene) {
    if (scene) GetWorld().Unload(*scene);
    co_return;
}

}  // namespace

Ref<SceneObject> AssetLoad::Instance() const {
    return result_.GetObject<SceneObject>();
}

namespace AssetPackages {

AssetHandle Load(std::string key) {
    return Load<Asset>(std::move(key));
}

AssetHandle Load(std::string key, bool (*accepts)(const Asset&)) {
    return Service<PackageLoads>().Start(std::move(key), [accepts](const std::shared_ptr<Asset>& asset) {
        if (!accepts(*asset))
            throw Error("a {} is not what was asked for", ReadableName(asset->NativeType()));
        return Value(asset);
    });
}

AssetHandle Instantiate(std::string key, Ref<Transform> parent) {
    // Noted now, because a parent destroyed during the load looks the same later as none given.
    const bool hasParent = static_cast<bool>(parent);
    return Service<PackageLoads>().Start(std::move(key), [=](const std::shared_ptr<Asset>& asset) {
        if (hasParent && !parent) throw Error("the parent of its instance has been destroyed");
        return Value(&tarn::Instantiate(Expect<Template>(*asset, "a template"), parent));
    });
}

AssetHandle LoadScene(std::string key, SceneMode mode) {
    return Service<PackageLoads>().Start(std::move(key), [mode](const std::shared_ptr<Asset>& asset) {
        return Value(&Expect<SceneAsset>(*asset, "a scene").Open(mode));
    });
}

std::shared_ptr<Operation> UnloadScene(Ref<Scene> scene) {
    return StartQuery(Unload, scene);
}

void Release(const AssetHandle& handle) {
    Service<PackageLoads>().Release(handle);
}

void ReleaseResult(const Object* result) {
    Service<PackageLoads>().ReleaseResult(result);
}

void Mount(const std::string& path) {
    Service<PackageStore>().Mount(path);
}

}  // namespace AssetPackages
}  // namespace tarn
