#pragma once

#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/scene/scene.h"

namespace tarn {

// Builds the objects of a scene or template file: first every object and component, then, when every
// reference has its target, the fields. An error names the object's path.
class ObjectReader {
public:
    explicit ObjectReader(AssetStore& store) : fields_(store) {}

    // The scene must not be loaded yet.
    void ReadScene(const Json& json, Scene& scene);
    // The tree is left backstage.
    SceneObject& ReadTemplate(const Json& json);

private:
    struct Pending {
        Ref<Component> component;
        const Json* fields;
    };

    SceneObject& Create(const Json& json);
    void Shape(SceneObject& object, const Json& json);
    void ShapeMember(SceneObject& object, std::string_view key, const Json& json);
    void ShapeChildren(SceneObject& object, const Json& children);
    void Place(Transform& transform, const Json& json);
    void AddComponent(SceneObject& object, std::string_view key, const Json& fields);
    void SetFields(Ref<SceneObject> root);

    FieldReader fields_;
    std::vector<Pending> pending_;
};

}  // namespace tarn
