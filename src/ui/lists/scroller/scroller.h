/*
 * Gives the entries in view their objects and takes them back when they leave it. SetItems empties
 * the places, takes the new data and calls the base's Restart, whose redraw then calls ShowPlace
 * and HidePlace. _activeAssets maps a place to its object, and the pool holds the spare ones.
 * Callbacks run in the middle of these steps and may change the same state, so it is checked again
 * after them.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/instantiate.h"
#include "ui/lists/scroller/pool.h"
#include "ui/lists/scroller/scroller_base.h"

namespace tarn::LinearScroller {

// A carousel or picker: entries at a fixed spacing along one axis, of which only those in view have objects.
// Item is a component that implements IScrollerPrefab<Data>.
template <class Item, class Data>
class Scroller : public ScrollerBase, public IScrollerOf<Data> {
public:
    using DataList = std::vector<std::shared_ptr<Data>>;

    std::shared_ptr<Data> CurrentItem() const override {
        // After ForgetData the base still counts the old entries, so the index can lie past the
        // end of _data.
        const int index = CurrentIndex();
        return index < std::ssize(_data) ? _data[index] : nullptr;
    }

    ActionOf<std::shared_ptr<Data>, Ref<SceneObject>> valueChanged;  // for its owner's use

protected:
    virtual void SetItems(DataList data, bool repool = false) {
        ClampSettings();
        // ShowPlace binds data only to a place without an object, so the places are emptied for
        // the new entries to appear. This comes before the pool may be replaced, so the objects go
        // back to the one they came from.
        ReturnAllAssetsToPool(false);
        if (repool || !_pool) {
            Item& original = Required(_prefab, "_prefab").Owner().template GetOrAddComponent<Item>();
            _pool = std::make_shared<ItemPool>(original, _viewport);
        }
        _data = std::move(data);
        Restart(static_cast<int>(_data.size()));
    }

    // Leaves what is shown as it is; no further entry appears.
    void ForgetData() { _data.clear(); }

    virtual void OnNewAssetCreated(Item& item) = 0;

private:
    class ItemPool final : public Pool<Item> {
    public:
        ItemPool(Item& original, Ref<Transform> parent) : Pool<Item>(original), _parent(parent) {}

        void Return(Item& item) override {
            Pool<Item>::Return(item);
            item.ChangeScales(Vector3(0), item.RectTransform().AnchoredPosition());
            item.OnReturnToPool();
        }

    private:
        Item& CreateNewInstance() override {
            return Instantiate(this->Original->Owner(), _parent).template Require<Item>();
        }

        Ref<Transform> _parent;
    };

    void ShowPlace(int place, int dataIndex, float scale, Vector2 position) final {
        // For a new place this adds an empty slot, which HidePlace removes again.
        Ref<Item> item = _activeAssets[place];
        // A callback may take the item away again.
        const auto isStillShown = [&] { return item && _activeAssets[place] == item; };
        if (!item && dataIndex < std::ssize(_data)) {
            // Held here, as a callback may replace _data before SetData gets the entry.
            const std::shared_ptr<Data> data = _data[dataIndex];
            bool isNew = false;
            _activeAssets[place] = item = _pool->Get(isNew);
            if (isNew) OnNewAssetCreated(*item);
            if (isStillShown()) item->Owner().SetActive(true);
            if (isStillShown()) item->SetData(dataIndex, data);
        }
        if (isStillShown()) item->ChangeScales(Vector3(scale), position);
    }

    void HidePlace(int place) final {
        // Out of the map before a callback can run, so one that redraws finds the place empty.
        const auto entry = _activeAssets.extract(place);
        if (!entry || !entry.mapped()) return;
        Item& item = *entry.mapped();
        if (_setInactiveInPool) item.Owner().SetActive(false);
        // The copy keeps the pool alive if a callback within Return makes SetItems replace it.
        std::shared_ptr(_pool)->Return(item);
    }

    void ReturnAllAssetsToPool(bool destroy) final {
        while (!_activeAssets.empty()) {
            const auto [place, item] = *_activeAssets.begin();
            if (destroy) {
                Destroy(item);
                _activeAssets.erase(place);
            } else {
                HidePlace(place);
            }
        }
    }

    std::map<int, Ref<Item>> _activeAssets;  // by place
    DataList _data;
    std::shared_ptr<ItemPool> _pool;
};

}  // namespace tarn::LinearScroller
