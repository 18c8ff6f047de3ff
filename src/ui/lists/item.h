#pragma once

#include "engine/base/delegate.h"
#include "engine/reflect/value.h"

namespace tarn {
class SerializableKeyObject;
}

namespace tarn::ReuseContent {

// One cell of a list: the entry that it shows, and the way to its widgets.
class Item final : public Object {
public:
    static constexpr int kFree = -1;

    int Index() const { return _index; }
    // A free cell is hidden by a scale of zero, which is cheaper than deactivating it.
    void SetIndex(int index);

    Value data;
    Ref<SerializableKeyObject> itemData;  // empty when the cell's template has none
    Action itemAction;

private:
    int _index = 0;
};

using ItemCallback = ActionOf<std::shared_ptr<Item>>;

}  // namespace tarn::ReuseContent
