/*
 * Rebuilds a lookup map from the serialized list after its fields load, so GetObject searches by
 * key without walking the list. Later edits to `data` do not reach the map by themselves.
 */
#include "core/ui/serializable_key_object.h"

namespace tarn {

Ref<Object> SerializableKeyObject::GetObject(std::string_view key) const {
    const auto found = dict.find(key);
    return found == dict.end() ? nullptr : found->second;
}

void SerializableKeyObject::OnFieldsCopying() {
    for (KeyObjectData& entry : data) {
        if (entry.key.empty() && entry.obj) entry.key = entry.obj->ToString();
    }
}

void SerializableKeyObject::OnFieldsLoaded() {
    OnFieldsCopying();  // a hand-written file has not been through that
    dict.clear();
    for (const KeyObjectData& entry : data) dict.try_emplace(entry.key, entry.obj);
}

}  // namespace tarn
