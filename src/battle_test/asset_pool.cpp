/*
 * Lends out scene instances by asset name and takes them back for reuse. Get prefers a free item
 * and otherwise instantiates a template; Release hides the instance and marks the item free, so
 * that a later Get of that name can hand it out.
 */
#include "battle_test/asset_pool.h"

#include "battle_test/battle_log.h"
#include "battle_test/manager_battle.h"
#include "engine/scene/instantiate.h"

namespace tarn::BattleTest {

AssetPoolItem::AssetPoolItem(Value data, std::string assetName, SceneObject& instance, bool isUsing)
    : data(std::move(data)),
      assetName(std::move(assetName)),
      go(instance),
      isUsing(isUsing),
      instanceID(instance.GetInstanceId()) {}

void AssetPoolItem::Release() {
    if (!go) return;
    go->SetActive(false);
    isUsing = false;
    ++releases_;
}

Action AssetPoolItem::ReleaseOfThisUse() {
    // The copied count tells this use from later ones: taken at 2, the action does nothing once
    // another Release has made it 3, even if the item is in use again.
    return {this, [this, before = releases_] {
                if (releases_ == before) Release();
            }};
}

void AssetPool::Get(const std::string& assetName, Ref<Transform> parent,
                    const ActionOf<AssetPoolItem&>& callback) {
    for (const auto& [id, item] : dic[assetName]) {
        if (item->isUsing || !item->go) continue;
        // Marked before the callback runs, so that a Get made inside it cannot hand out the same
        // item.
        item->isUsing = true;
        return callback(*item);
    }

    const Ref<SceneObject> original = Manager_Battle::Instance()->GetPrefabAsset(assetName);
    if (!original) return;
    SceneObject& instance = Instantiate(*original, parent);
    instance.SetName(assetName);
    const auto item = std::make_shared<AssetPoolItem>(Value(), assetName, instance, true);
    callback(*item);
    dic[assetName][item->instanceID] = item;
}

Ref<AssetPoolItem> AssetPool::GetSingle(const std::string& assetName, int instanceID) const {
    const auto items = dic.find(assetName);
    if (items != dic.end() && items->second.contains(instanceID)) return *items->second.at(instanceID);
    LogBattle("GetSingle_Null={0}={1}", assetName, instanceID);
    return {};
}

void AssetPool::ReleaseAll() {
    // The map is emptied first, so code that calls the pool during the loop cannot disturb the
    // iteration. Releasing an item before its instance is destroyed also outdates a pending
    // ReleaseOfThisUse.
    for (const auto& [name, items] : std::exchange(dic, {})) {
        for (const auto& [id, item] : items) {
            item->Release();
            Destroy(item->go);
        }
    }
}

}  // namespace tarn::BattleTest
