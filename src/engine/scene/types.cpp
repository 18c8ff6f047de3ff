/*
 * Describes the scene classes to the type registry, so that their properties and methods can be
 * reached by name. Most entries point straight at the class's own members; lambdas and the helper
 * functions step in where a member is a template, is overloaded, has a default argument or needs
 * its result in another form. Objects and components are described before transforms, so Component
 * is known by the time Transform names it as its base.
 */
#include "engine/scene/types.h"

#include "engine/reflect/describe.h"
#include "engine/scene/base_types.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"

namespace tarn {
namespace {

// For members that hold state of their own, such as localPosition. Values worked out from them,
// such as position, get kBound alone.
constexpr MemberFlags kBoth = kStored | kBound;

// The counterpart of the GetComponentsBelow template for a type known only at run time: it
// collects every component in reach, then drops those that are not of the type. The order of the
// walk is kept, with the object's own components first and each child's subtree in turn.
std::vector<Ref<Component>> AllInChildren(SceneEntity& entity, const TypeInfo& type, bool includeInactive) {
    auto components = entity.GetComponentsBelow<Component>(includeInactive);
    std::erase_if(components, [&](const Ref<Component>& component) { return !type.IsInstance(*component); });
    return components;
}

// Gathers all matches and takes the first, so the result is the one a depth-first walk meets
// first, beginning with the object itself. Without a match it gives an empty handle.
Ref<Component> FindInChildren(SceneEntity& entity, const TypeInfo& type, bool includeInactive) {
    const auto components = AllInChildren(entity, type, includeInactive);
    return components.empty() ? nullptr : components.front();
}

// Starts at the entity's own object and climbs, so the nearest match wins. Activity plays no part,
// and the loop ends when a root's empty parent is reached.
Ref<Component> FindInParents(SceneEntity& entity, const TypeInfo& type) {
    for (Ref<Transform> at = entity.GetTransform(); at; at = at->Parent()) {
        if (const Ref<Component> found = at->Owner().GetComponent(type)) return found;
    }
    return {};
}

void DescribeObjects(TypeRegistry& types) {
    // Setting "name" goes through the owner, so renaming a component renames its object. "Destroy"
    // appears twice because a function pointer carries no default argument: the one-parameter form
    // leaves the delay at 0, the other takes it from the caller. The generic component methods
    // take the type as an argument, since the templates cannot be chosen at run time.
    types.Describe<SceneEntity, Object>("SceneEntity")
        .Property(
            "name", &SceneEntity::Name,
            [](SceneEntity& entity, std::string name) { entity.Owner().SetName(std::move(name)); }, kBound)
        .Property("path", &SceneEntity::Path, kBound)
        .Property("owner", &SceneEntity::Owner, kBound)
        .Property("transform", &SceneEntity::GetTransform, kBound)
        .Property("layoutRect", &SceneEntity::GetLayoutRect, kBound)
        .Method("FindChild", &SceneEntity::FindChild, kBound)
        .Method("Child", &SceneEntity::Child, kBound)
        .Method(
            "GetComponent",
            [](SceneEntity& entity, const TypeInfo& type) { return entity.Owner().GetComponent(type); },
            kBound | kGeneric)
        .Method("GetComponentBelow", &FindInChildren, kBound | kGeneric)
        .Method("GetComponentsBelow", &AllInChildren, kBound | kGeneric)
        .Method("GetComponentAbove", &FindInParents, kBound | kGeneric)
        .StaticMethod(
            "Destroy", [](Ref<SceneEntity> entity) { Destroy(entity); }, kBound)
        .StaticMethod("Destroy", &Destroy, kBound)
        .StaticMethod("DestroyAtOnce", &DestroyAtOnce, kBound);

    // Constructing by name goes through Create, so the new object is at once a root of the active
    // scene and owned by the world; the caller gets only a handle. "isSwitchedOn" and "isActive"
    // have no setter: the switch is changed through SetActive, which also refreshes the tree
    // below.
    types.Describe<SceneObject, SceneEntity>("SceneObject")
        .Constructor([](std::string name) { return Ref<SceneObject>(SceneObject::Create(std::move(name))); })
        .Property("tag", &SceneObject::Tag, &SceneObject::SetTag, kBound)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer, kBound)
        .Property("isSwitchedOn", &SceneObject::IsSwitchedOn, kBound)
        .Property("isActive", &SceneObject::IsActive, kBound)
        .Property("scene", &SceneObject::GetScene, kBound)
        .Method("SetActive", &SceneObject::SetActive, kBound)
        .Method("KeepAcrossLoads", &SceneObject::KeepAcrossLoads, kBound)
        .Method(
            "AddComponent",
            [](SceneObject& object, const TypeInfo& type) {
                // Picks the overload that takes a run-time type, which throws if that type is not
                // a component, and turns the reference into a handle.
                return Ref<Component>(object.AddComponent(type));
            },
            kBound | kGeneric)
        .StaticMethod("CreateUi", &SceneObject::CreateUi, kBound)
        .StaticMethod("Find", &SceneObject::Find, kBound)
        .StaticMethod(
            "Instantiate",
            [](const SceneObject& original, Ref<Transform> parent) { return &Instantiate(original, parent); },
            kBound);

    types.Describe<Component, SceneEntity>("Component")
        .Property("enabled", &Component::Enabled, &Component::SetEnabled, kBoth)
        .Property("isRunning", &Component::IsRunning, kBound)
        .Method("StopAllTasks", &Component::StopAllTasks, kBound);

    // The names are written out by hand, so a new mode needs its own pair here to be known by
    // name.
    types.DescribeEnum<SceneMode>("SceneMode",
                                  {{"Single", SceneMode::Single}, {"Additive", SceneMode::Additive}});
    // "active" belongs to the type, not to one scene. Its getter asks the world on each reading,
    // so it follows a change of the active scene.
    types.Describe<Scene, Object>("Scene")
        .Property("name", &Scene::Name, kBound)
        .Property("isLoaded", &Scene::IsLoaded, kBound)
        .Property("roots", &Scene::Roots, kBound)
        .StaticProperty(
            "active", [] { return &GetWorld().ActiveScene(); },
            [](Scene& scene) { GetWorld().SetActiveScene(scene); }, kBound);
}

void DescribeTransforms(TypeRegistry& types) {
    // Only the three local values carry both flags, as everything else here follows from them or
    // from the hierarchy. Writing by name uses the ordinary setters, so cached matrices are marked
    // stale as usual, and SetLocalPosition still reaches a subclass's override. "LookAt" is
    // wrapped to leave the up direction at its default.
    types.Describe<Transform, Component>("Transform")
        .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition, kBoth)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation, kBoth)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale, kBoth)
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, kBound)
        .Property("position", &Transform::Position, &Transform::SetPosition, kBound)
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation, kBound)
        .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles, kBound)
        .Property("forward", &Transform::Forward, kBound)
        .Property("parent", &Transform::Parent, kBound)
        .Property("childCount", &Transform::ChildCount, kBound)
        .Property("siblingIndex", &Transform::SiblingIndex, &Transform::SetSiblingIndex, kBound)
        .Method("SetParent", &Transform::SetParent, kBound)
        .Method("GetChild", &Transform::GetChild, kBound)
        .Method("MakeFirstSibling", &Transform::MakeFirstSibling, kBound)
        .Method("MakeLastSibling", &Transform::MakeLastSibling, kBound)
        .Method("Translate", &Transform::Translate, kBound)
        .Method("Rotate", &Transform::Rotate, kBound)
        .Method(
            "LookAt", [](Transform& transform, Vector3 target) { transform.LookAt(target); }, kBound)
        .Method("PointToWorld", &Transform::PointToWorld, kBound)
        .Method("PointToLocal", &Transform::PointToLocal, kBound);

    // Puts both anchors and the pivot at one point: (1, 1) sets all three to (1, 1). Reading
    // "anchor" returns the pivot alone, which need not match the anchors if they were set
    // separately.
    const auto setAnchor = [](LayoutRect& rect, Vector2 anchor) {
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        rect.SetPivot(anchor);
    };
    // The upper offsets are negated so that distances inwards come out positive: offsets (10, 20)
    // and (-30, -40) read as margins (10, 20, 30, 40).
    const auto margins = [](LayoutRect& rect) { return Vector4(rect.OffsetMin(), -rect.OffsetMax()); };
    // The reverse of margins: (10, 20, 30, 40) becomes offsets (10, 20) and (-30, -40). The
    // offsets are set after Stretch so that they have the last word.
    const auto stretch = [](LayoutRect& rect, Vector4 margin) {
        rect.Stretch();
        rect.SetOffsets({margin.x, margin.y}, {-margin.z, -margin.w});
    };
    // The five kBoth properties come first; "offsetMin", "offsetMax", "anchor" and "stretch" are
    // other ways to write the same layout and are marked kShorthand instead. Of these, "anchor"
    // and "stretch" do not carry kBound.
    types.Describe<LayoutRect, Transform>("LayoutRect")
        .Property("anchorMin", &LayoutRect::AnchorMin, &LayoutRect::SetAnchorMin, kBoth)
        .Property("anchorMax", &LayoutRect::AnchorMax, &LayoutRect::SetAnchorMax, kBoth)
        .Property("pivot", &LayoutRect::Pivot, &LayoutRect::SetPivot, kBoth)
        .Property("anchoredPosition", &LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition, kBoth)
        .Property("sizeDelta", &LayoutRect::SizeDelta, &LayoutRect::SetSizeDelta, kBoth)
        .Property("offsetMin", &LayoutRect::OffsetMin, &LayoutRect::SetOffsetMin, kShorthand | kBound)
        .Property("offsetMax", &LayoutRect::OffsetMax, &LayoutRect::SetOffsetMax, kShorthand | kBound)
        .Property("anchor", &LayoutRect::Pivot, setAnchor, kShorthand)
        .Property("stretch", margins, stretch, kShorthand)
        .Property("rect", &LayoutRect::GetRect, kBound)
        .Method("SetSize", &LayoutRect::SetSize, kBound);
}

}  // namespace

void DescribeSceneTypes(TypeRegistry& types) {
    DescribeBaseTypes(types);
    DescribeObjects(types);
    DescribeTransforms(types);
}

}  // namespace tarn
