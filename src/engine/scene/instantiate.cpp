/*
 * Copies a scene object with its subtree and puts the result on stage. Copier builds the copy
 * backstage, where nothing wakes, and records which copy stands for which original; Remap uses
 * that record to turn references within the tree into references within the copy. Present then
 * renames the copy and moves it under a parent or into the active scene. If either stage throws,
 * the copy is destroyed and the exception goes on.
 */
#include "engine/scene/instantiate.h"

#include <unordered_map>

#include "engine/reflect/loose_map.h"
#include "engine/reflect/scene_event.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/world.h"

namespace tarn {
namespace {

// Copies a tree in two steps: first every object and component, then, with all their copies known, the
// fields.
class Copier {
public:
    SceneObject& Copy(const SceneObject& original) {
        SceneObject& root = GetWorld().Backstage().CreateObject(original.Name());
        try {
            CopyStructure(original, root);
            for (const auto& [from, to] : components_) CopyFields(*from, *to);
            // Runs only once all components have their fields, so a callback that follows a
            // reference into the tree finds the other copy filled in.
            for (const auto& [from, to] : components_) to->OnFieldsLoaded();
        } catch (...) {
            DestroyAtOnce(root);
            throw;
        }
        // The copy need not end up below the original's ancestors, so it retains their
        // dependencies itself.
        for (Ref<Transform> above = original.GetTransform().Parent(); above; above = above->Parent()) {
            for (const auto& dependency : above->Owner().Retained()) root.Retain(dependency);
        }
        return root;
    }

private:
    void CopyStructure(const SceneObject& original, SceneObject& copy) {
        copies_[&original] = &copy;
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsSwitchedOn());
        for (const auto& dependency : original.Retained()) copy.Retain(dependency);

        for (const auto& component : original.Components()) {
            Component& added = copy.AddComponent(Types().Get(component->NativeType()));
            copies_[component.get()] = &added;
            components_.emplace_back(component.get(), &added);
        }
        for (const Transform* child : original.GetTransform().Children()) {
            CopyStructure(child->Owner(), SceneObject::Create(child->Name(), copy.GetTransform()));
        }
    }

    // Serves components and the records inside them alike. OnFieldsCopying comes before any field
    // is read, so the source can still update what is about to be copied.
    void CopyFields(Object& from, Object& to) {
        from.OnFieldsCopying();
        for (const FieldInfo* field : Types().Get(from.NativeType()).StoredFields()) {
            // An event in the copy keeps its own value object; only the stored calls are added to
            // it, with targets and arguments remapped.
            if (field->type->kind == TypeKind::Event) {
                CopyStoredCalls(field->Get(&from), field->Get(&to));
            } else {
                field->Set(&to, Remap(field->Get(&from)));
            }
        }
    }

    void CopyStoredCalls(const Value& from, const Value& to) {
        const StoredCalls* stored = from.GetObject<EventValue>()->Stored();
        if (!stored) return;
        for (StoredCalls::Call call : stored->calls) {
            call.target = Remap(call.target).GetObject();
            if (call.argument) call.argument = Remap(*call.argument);
            to.GetObject<EventValue>()->Stored()->calls.push_back(std::move(call));
        }
    }

    // Yields what the copy should hold in place of the value. A reference to a child in the tree
    // becomes that child's copy, one to a scene object outside stays as it is, and a list of both
    // becomes a new list with the child's copy and the same outsider.
    Value Remap(const Value& value) {
        Object* object = value.GetObject();
        if (!object) return value;
        if (const auto found = copies_.find(object); found != copies_.end()) return found->second;

        if (const auto* list = dynamic_cast<ListValue*>(object)) {
            std::vector<Value> elements;
            for (int i = 0; i < list->Count(); ++i) elements.push_back(Remap(list->Get(i)));
            return ToValue(elements);
        }
        if (const auto* map = dynamic_cast<MapValue*>(object)) {
            const auto entries = std::make_shared<LooseMap>();
            // Keys are taken over as they are; only the values are remapped.
            for (const Value& key : map->Keys()) entries->Set(key, Remap(map->Get(key)));
            return entries;
        }

        // Records belong to their component; assets and what lies outside the tree are shared.
        const TypeInfo* type = Types().Find(object->NativeType());
        if (!type || !type->create || dynamic_cast<SceneEntity*>(object) || object->IsSharedByCopies())
            return value;
        const std::shared_ptr<Object> copy = type->Create();
        CopyFields(*object, *copy);
        copy->OnFieldsLoaded();
        return copy;
    }

    std::unordered_map<const Object*, Object*> copies_;
    // In creation order, which copies_ does not keep; the field copying and OnFieldsLoaded follow
    // it.
    std::vector<std::pair<Component*, Component*>> components_;
};

// Wakes a finished copy by moving it on stage.
SceneObject& Present(SceneObject& copy, Ref<Transform> parent) {
    copy.SetName(copy.Name() + " (copy)");
    try {
        if (parent) {
            copy.GetTransform().SetParent(parent, false);
        } else {
            GetWorld().ActiveScene().Adopt(copy);
        }
    } catch (...) {
        DestroyAtOnce(copy);
        throw;
    }
    return copy;
}

}  // namespace

SceneObject& Instantiate(const SceneObject& original, Ref<Transform> parent) {
    return Present(CopyBackstage(original), parent);
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Ref<Transform> parent) {
    SceneObject& copy = CopyBackstage(original);
    const bool active = copy.IsSwitchedOn();
    // Switched off so that the copy does not wake before its placement is set. The placement is in
    // world space, so it is applied after the parent, which would otherwise shift it. The switch
    // is then put back, and a copy of a switched-off original stays off.
    copy.SetActive(false);
    Present(copy, parent);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    copy.SetActive(active);
    return copy;
}

SceneObject& CopyBackstage(const SceneObject& original) {
    return Copier().Copy(original);
}

}  // namespace tarn
