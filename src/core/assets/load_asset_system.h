#pragma once

#include "core/registry/markers.h"
#include "engine/reflect/value.h"

namespace tarn {

class ILoadAssetSystem : public ISystem {
public:
    virtual void AssetBundleLoaded(const Value& name, const Value& obj) = 0;
    virtual void PrefabLoaded(const Value& name, const Value& obj) = 0;
};

// Puts what the two "loaded" events announce into the pool component, when one is registered.
class LoadAssetSystem final : public Object, public ISystem {
public:
    LoadAssetSystem();
};

}  // namespace tarn
