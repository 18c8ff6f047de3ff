/*
 * Resolves an entity's transform, name and path through its owning object, and looks for children
 * and components around it. The component queries all run through Search, which walks until its
 * visitor returns true: First stops at the first match, while All always answers false and so sees
 * the whole reach. Destroy only queues an entry with its due time, whereas DestroyAtOnce has the
 * world act within the call.
 */
#include "engine/scene/scene_entity.h"

#include "engine/base/time.h"
#include "engine/scene/world.h"

namespace tarn {
namespace {

// Of several children with one name, the first below which the rest of the path exists.
SceneObject* Descend(const Transform& from, std::string_view path) {
    const size_t slash = path.find('/');
    for (const Transform* child : from.Children()) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == path.npos) return &child->Owner();
        // A dead end does not end the search. With two children named "Arm" and only the second
        // holding "Hand", "Arm/Hand" fails below the first and is found below the second.
        if (SceneObject* found = Descend(*child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Visits components until `visit` returns true.
template <class Visit>
bool VisitOwn(const SceneObject& object, Visit& visit) {
    return std::ranges::any_of(object.Components(),
                               [&](const auto& component) { return visit(component.get()); });
}

template <class Visit>
bool VisitTree(const SceneObject& object, bool includeInactive, Visit& visit) {
    return VisitOwn(object, visit) ||
           std::ranges::any_of(object.GetTransform().Children(), [&](Transform* child) {
               // A switched-off child hides its whole subtree. The starting object is visited
               // whatever its own switch says.
               return (includeInactive || child->Owner().IsSwitchedOn()) &&
                      VisitTree(child->Owner(), includeInactive, visit);
           });
}

}  // namespace

Transform& SceneEntity::GetTransform() const {
    return *owner_->transform_;
}

LayoutRect& SceneEntity::GetLayoutRect() const {
    Transform& transform = GetTransform();
    // The comparison is exact, so a class derived from LayoutRect would be refused too.
    if (typeid(transform) != typeid(LayoutRect)) ThrowMissing(typeid(LayoutRect));
    return static_cast<LayoutRect&>(transform);
}

const std::string& SceneEntity::Name() const {
    return owner_->name_;
}

std::string SceneEntity::Path() const {
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->Path() + "/" + Name() : Name();
}

Ref<SceneObject> SceneEntity::FindChild(std::string_view path) const {
    return path.empty() ? owner_ : Descend(GetTransform(), path);
}

SceneObject& SceneEntity::Child(std::string_view path) const {
    const Ref<SceneObject> child = FindChild(path);
    if (!child) throw Error("\"{}\" has no child \"{}\"", Path(), path);
    return *child;
}

template <class Visit>
void SceneEntity::Search(Reach reach, Visit visit) const {
    if (reach == Reach::ActiveChildren || reach == Reach::AllChildren) {
        VisitTree(*owner_, reach == Reach::AllChildren, visit);
    } else if (!VisitOwn(*owner_, visit) && reach == Reach::Parents) {
        // Climbing only after the own components have failed makes the nearest match win. Each
        // step copies the visitor, which works because First and All capture their results by
        // reference.
        if (const Ref<Transform> parent = GetTransform().Parent()) parent->SceneEntity::Search(reach, visit);
    }
}

Component* SceneEntity::First(Matcher matches, Reach reach) const {
    Component* found = nullptr;
    // The assignment is part of the condition: it records the match and, being non-null, ends the
    // walk.
    Search(reach, [&](Component* component) { return matches(component) && (found = component); });
    return found;
}

std::vector<Component*> SceneEntity::All(Matcher matches, Reach reach) const {
    std::vector<Component*> found;
    Search(reach, [&](Component* component) {
        if (matches(component)) found.push_back(component);
        return false;
    });
    return found;
}

void SceneEntity::ThrowMissing(const std::type_info& type) const {
    throw Error("\"{}\" has no {}", Path(), ReadableName(type));
}

void Destroy(Ref<SceneEntity> entity, float delay) {
    if (entity) GetWorld().doomed_.push_back({entity, Time::Now() + delay});
}

void DestroyAtOnce(Ref<SceneEntity> entity) {
    if (entity) GetWorld().DestroyNow(*entity);
}

}  // namespace tarn
