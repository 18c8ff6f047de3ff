#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/base/json.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/scene_object.h"

namespace tarn {

// Sets described fields from JSON, as docs/content.md lays out. An error names the field.
class FieldReader {
public:
    explicit FieldReader(AssetStore& store) : store_(store) {}

    // Where "@" references start: at `self`, or for "@/" at `root` (or, without one, at the scene's roots).
    void SetPlace(SceneObject& self, Ref<SceneObject> root) {
        self_ = self;
        root_ = root;
    }

    void ReadFields(Object& target, const Json& fields);
    void ReadField(Object& target, std::string_view name, const Json& json);
    // A new object of the type that the JSON names, else of `fallback`.
    std::shared_ptr<Object> ReadInPlace(const Json& json, const TypeInfo* fallback);

    // An error when there is no such asset.
    std::shared_ptr<Asset> LoadAsset(std::string_view key);
    // The assets that fields were given only a handle to since the last call; somebody has to keep them
    // alive.
    std::vector<std::shared_ptr<Asset>> TakeDependencies() { return std::exchange(dependencies_, {}); }

private:
    Value Read(const Json& json, const TypeRef& type);
    Value ReadUntyped(const Json& json);
    Value ReadObject(const Json& json, const TypeInfo* expected);
    Value ReadReference(std::string_view text, const TypeInfo* expected);
    SceneObject& Locate(std::string_view path) const;
    void ReadStoredCalls(const Value& event, const Json& json);

    AssetStore& store_;
    Ref<SceneObject> self_, root_;
    std::vector<std::shared_ptr<Asset>> dependencies_;
};

// Runs `read`, and puts `place` in front of the message of its error.
template <class Read>
auto ReadAt(std::string_view place, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw Error("{}: {}", place, error.what());
    }
}

}  // namespace tarn
