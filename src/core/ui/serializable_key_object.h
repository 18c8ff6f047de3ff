#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tarn {

// In a scene file: ["title", "@Bg/Title:Text"].
struct KeyObjectData {
    std::string key;
    Ref<Object> obj;
};

// Named references set in the scene: how views, grid cells and the script find their widgets.
class SerializableKeyObject : public Component {
public:
    // Empty when the key is absent or its object is not a T. The first entry of a key counts.
    template <class T>
    Ref<T> Get(std::string_view key) const {
        return GetObject(key).As<T>();
    }
    Ref<Object> GetObject(std::string_view key) const;

    // An entry without a key takes its object's name.
    void OnFieldsCopying() override;
    void OnFieldsLoaded() override;

    std::vector<KeyObjectData> data;

private:
    std::map<std::string, Ref<Object>, std::less<>> dict;
};

// A list of objects for the script.
class GetAllObj final : public Component {
public:
    std::vector<Ref<SceneObject>> objList;
};

}  // namespace tarn
