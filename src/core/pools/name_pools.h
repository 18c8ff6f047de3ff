#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/reflect/value.h"

// The pools behind PoolComponent. Each takes only its own kind of thing; anything else is an error.
namespace tarn {

class AssetStore;
class SceneObject;
class Sprite;

class IPool {
public:
    virtual ~IPool() = default;
    virtual void Add(const std::string& name, const Value& t) = 0;
    virtual Value Get(const std::string& name) const = 0;
    virtual bool Contain(const std::string& name) const = 0;
    virtual void Release(const std::string& name) = 0;
};

// Loaded packages. Releasing one closes it; the assets already loaded from it stay.
class AssetBundlePool final : public IPool {
public:
    void Add(const std::string& name, const Value& t) override;
    Value Get(const std::string& name) const override;
    bool Contain(const std::string& name) const override { return abMap.contains(name); }
    void Release(const std::string& name) override { abMap.erase(name); }

private:
    std::map<std::string, std::shared_ptr<AssetStore>> abMap;
};

// Scene objects that serve as templates. Releasing one destroys it.
class PrefabPool final : public IPool {
public:
    void Add(const std::string& name, const Value& t) override;
    Value Get(const std::string& name) const override;
    bool Contain(const std::string& name) const override;
    void Release(const std::string& name) override;

private:
    std::map<std::string, Ref<SceneObject>> prefabMap;
};

// Sets of sprites that are released together, and never handed out.
class SpritePool final : public IPool {
public:
    void Add(const std::string& name, const Value& t) override;
    Value Get(const std::string&) const override { return {}; }
    bool Contain(const std::string& name) const override { return prefabMap.contains(name); }
    void Release(const std::string& name) override;

private:
    std::map<std::string, std::set<std::shared_ptr<Sprite>>> prefabMap;
};

}  // namespace tarn
