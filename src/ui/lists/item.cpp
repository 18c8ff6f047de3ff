/*
 * Records a cell's index and scales its itemData, if any, to match the index's sign.
 */
#include "ui/lists/item.h"

#include "core/ui/serializable_key_object.h"
#include "engine/scene/transform.h"

namespace tarn::ReuseContent {

void Item::SetIndex(int index) {
    if (itemData) itemData->GetTransform().SetLocalScale(Vector3(index < 0 ? 0 : 1));
    _index = index;
}

}  // namespace tarn::ReuseContent
