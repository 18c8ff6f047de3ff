#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/delegate.h"
#include "engine/reflect/value.h"
#include "engine/scene/scene_object.h"

namespace tarn::BattleTest {

enum class AssetPoolType { Battle_Hero, Battle_Army, Battle_Effect, Battle_Effect_UI, Battle_UI };

class AssetPoolItem final : public Object {
public:
    AssetPoolItem(Value data, std::string assetName, SceneObject& instance, bool isUsing);

    // Deactivates the instance and frees the item, unless the instance is gone.
    void Release();
    // A Release for later, which does nothing once the item has been released by other means: by then it may
    // be somebody else's.
    Action ReleaseOfThisUse();

    Value data;
    std::string assetName;
    Ref<SceneObject> go;
    bool isUsing;
    int instanceID;

private:
    int releases_ = 0;
};

// Reusable instances of the battle manager's templates.
class AssetPool {
public:
    explicit AssetPool(AssetPoolType type) : poolType(type) {}

    // Calls back before it returns, with a free item as it was left or with a new one under `parent`. A name
    // without a template is logged, and there is no call.
    void Get(const std::string& assetName, Ref<Transform> parent, const ActionOf<AssetPoolItem&>& callback);
    // Empty, and logged, when there is none.
    Ref<AssetPoolItem> GetSingle(const std::string& assetName, int instanceID) const;
    // Destroys every instance.
    void ReleaseAll();

    AssetPoolType poolType;
    std::map<std::string, std::map<int, std::shared_ptr<AssetPoolItem>>> dic;  // by name, then instance id
};

}  // namespace tarn::BattleTest
