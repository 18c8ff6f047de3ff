/*
 * Shape goes down the JSON, creating objects and queueing each component with its JSON in
 * pending_, while SetFields then works through that queue. A field can so refer to an object
 * written further down. The queue holds pointers into the JSON, which must stay in place until the
 * read has ended, and nothing empties it, so a reader serves one read. ReadAt wraps the steps to
 * add the place to an error.
 */
#include "engine/assets/object_reader.h"

#include "engine/assets/template.h"
#include "engine/base/strings.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/world.h"

namespace tarn {

void ObjectReader::ReadScene(const Json& json, Scene& scene) {
    const Json::Array& roots = *ReadAt("objects", [&] { return &json["objects"].AsArray(); });
    for (size_t i = 0; i < roots.size(); ++i) {
        const Json& root = roots[i];
        // Until it has a name, an object is known by its place.
        SceneObject& object = *ReadAt(fmt::format("objects: {}", i), [&] { return &Create(root); });
        scene.Adopt(object);
        Shape(object, root);
    }
    // Once for the whole scene, after the last root: a field in the first root may refer to an
    // object in the last. No single object is the root here, hence the empty reference.
    SetFields({});
}

SceneObject& ObjectReader::ReadTemplate(const Json& json) {
    SceneObject& root = Create(json);
    try {
        Shape(root, json);
        SetFields(root);
    } catch (...) {
        // The caller never gets the half-built tree, so it is destroyed here before the error goes
        // on.
        DestroyAtOnce(root);
        throw;
    }
    return root;
}

// Gives a new object backstage: an empty one, or a renamed copy of a template's root with all its
// children, which ShapeChildren can then change by name.
SceneObject& ObjectReader::Create(const Json& json) {
    const std::string& name = *ReadAt("name", [&] { return &json["name"].AsString(); });
    const Json* key = json.Find("template");
    if (!key) return GetWorld().Backstage().CreateObject(name);

    return *ReadAt(name + ": template", [&] {
        const auto original = std::dynamic_pointer_cast<Template>(fields_.LoadAsset(key->AsString()));
        // The cast also gives null for an asset of another kind.
        if (!original) throw Error("\"{}\" is not a template", key->AsString());
        SceneObject& copy = CopyBackstage(original->Root());
        copy.SetName(name);
        return &copy;
    });
}

// Children come last wherever the file has them. A parent's components are thus queued before its
// children's, and their fields are read in that order.
void ObjectReader::Shape(SceneObject& object, const Json& json) {
    for (const auto& member : json.AsMembers()) {
        const std::string& key = member.first;
        if (key == "name" || key == "template" || key == "children") continue;
        ReadAt(object.Path() + ": " + key, [&] { ShapeMember(object, key, member.second); });
    }
    if (const Json* children = json.Find("children")) ShapeChildren(object, *children);
}

void ObjectReader::ShapeMember(SceneObject& object, std::string_view key, const Json& json) {
    if (key == "active") {
        object.SetActive(json.AsBool());
    } else if (key == "layer") {
        object.SetLayer(json.AsInt());
    } else if (key == "tag") {
        object.SetTag(json.AsString());
    } else if (key == "transform") {
        Place(object.GetTransform(), json);
    } else if (key == "rect") {
        // A new rectangle starts at its anchors, which is not its parent's origin unless that pivot is
        // central.
        if (!object.GetComponent<LayoutRect>())
            object.AddComponent<LayoutRect>().SetAnchoredPosition(Vector2(0));
        Place(object.GetLayoutRect(), json);
    } else if (key == "components") {
        for (const auto& [type, fields] : json.AsMembers()) AddComponent(object, type, fields);
    } else {
        // A misspelt member stops the load instead of being passed over; Shape adds the object's
        // path and the key to the message.
        throw Error("an object has no such member");
    }
}

void ObjectReader::ShapeChildren(SceneObject& object, const Json& children) {
    // Only the children that came with a template are changed by name; written ones may share a name.
    const std::vector<Transform*> inherited = object.GetTransform().Children();
    const Json::Array& written = *ReadAt(object.Path() + ": children", [&] { return &children.AsArray(); });
    // Say the template has a child "Arm". Two entries named "Arm" then both change that child,
    // while two named "Leg" create two objects, as the list of inherited children was taken before
    // the loop. For a child that is found, Create is not called, so a "template" member in its
    // entry has no effect.
    for (size_t i = 0; i < written.size(); ++i) {
        const Json& json = written[i];
        SceneObject& child = *ReadAt(fmt::format("{}: children: {}", object.Path(), i), [&] {
            const std::string& name = *ReadAt("name", [&] { return &json["name"].AsString(); });
            const auto found = std::ranges::find(inherited, name, &Transform::Name);
            if (found != inherited.end()) return &(*found)->Owner();
            SceneObject& created = Create(json);
            created.GetTransform().SetParent(object.GetTransform(), false);
            return &created;
        });
        Shape(child, json);
    }
}

// The file's short names stand for the local fields, and other names pass through unchanged.
// Unlike component fields, these are read at once, while later objects do not exist yet.
void ObjectReader::Place(Transform& transform, const Json& json) {
    for (const auto& [key, value] : json.AsMembers()) {
        const std::string_view name = key;
        fields_.ReadField(transform,
                          name == "position"   ? "localPosition"
                          : name == "rotation" ? "localRotation"
                          : name == "scale"    ? "localScale"
                                               : name,
                          value);
    }
}

// A key is a type name, with "#" and a number for a later component of the same type; without a
// number it means the first. Take "X#2": with two X on the object, the ordinal goes 2, 1, 0 and
// the second gets the fields; with one it stops at 1 and a component is added. So "X" followed by
// "X#2" gives a bare object two. A number that cannot be parsed counts as 0, which the countdown
// never meets, so it adds one too.
void ObjectReader::AddComponent(SceneObject& object, std::string_view key, const Json& fields) {
    const std::vector<std::string> pieces = Split(key, "#");
    const TypeInfo& type = Types().Get(pieces[0]);
    int ordinal = pieces.size() > 1 ? ParseInt(pieces[1]).value_or(0) : 1;

    for (const auto& existing : object.Components()) {
        // The countdown comes last in the condition, so that components of other types do not use
        // it up.
        if (type.native && existing->NativeType() == *type.native && --ordinal == 0) {
            return pending_.push_back({*existing, &fields});
        }
    }
    pending_.push_back({object.AddComponent(type), &fields});
}

void ObjectReader::SetFields(Ref<SceneObject> root) {
    const auto forEach = [&](auto step) {
        for (const auto& pending : pending_) {
            ReadAt(pending.component->Path() + ": " + Types().Get(pending.component->NativeType()).name,
                   [&] { step(*pending.component, *pending.fields); });
        }
    };
    // Two rounds: the fields of all components are read before the first OnFieldsLoaded, which may
    // therefore rely on the fields of other components, whatever their order in the file.
    forEach([&](Component& component, const Json& fields) {
        fields_.SetPlace(component.Owner(), root);
        fields_.ReadFields(component, fields);
        for (auto& dependency : fields_.TakeDependencies()) component.Owner().Retain(std::move(dependency));
    });
    forEach([](Component& component, const Json&) { component.OnFieldsLoaded(); });
}

}  // namespace tarn
