#pragma once

#include "core/pools/name_pools.h"
#include "core/registry/markers.h"

namespace tarn {

enum class PoolType { AssetBundle, Prefab, Sprite, Texture };

class IPoolComponent : public TFW::IComponent {
public:
    virtual void Add(PoolType poolType, const std::string& name, const Value& t) = 0;
    virtual Value Get(PoolType poolType, const std::string& name) const = 0;
    virtual bool Contain(PoolType poolType, const std::string& name) const = 0;
    virtual void Release(PoolType poolType, const std::string& name) = 0;
};

// Packages, templates and sprites by name, in any letter case. Textures have no pool. The registry does not
// make one of these.
class PoolComponent final : public Object, public IPoolComponent {
public:
    PoolComponent() { Init(); }
    void Init();

    void Add(PoolType poolType, const std::string& name, const Value& t) override;
    Value Get(PoolType poolType, const std::string& name) const override;
    bool Contain(PoolType poolType, const std::string& name) const override;
    void Release(PoolType poolType, const std::string& name) override;

private:
    IPool* Pool(PoolType poolType) const;

    std::map<PoolType, std::unique_ptr<IPool>> poolMap;
};

}  // namespace tarn
