/*
 * Builds scene objects, finds them by path, manages their components and passes changes of
 * activity down the tree. An object is active when it is switched on and its parent is active; for
 * a root, the scene's loaded state stands in for the parent. RefreshActive works this out again
 * after a switch or a move. The transform is always at index 0 of components_, so loops that start
 * at 1 leave it out.
 */
#include "engine/scene/scene_object.h"

#include "engine/reflect/type_registry.h"
#include "engine/scene/world.h"

namespace tarn {
namespace {

// Matches from the last name upwards. For "/Root/Arm", "Arm" is compared first, then the parent
// with "/Root"; there the slash is at 0, so Root must have no parent.
bool PathEndsIn(const Transform& transform, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (transform.Name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    const Ref<Transform> parent = transform.Parent();
    return slash == 0 ? !parent : parent && PathEndsIn(*parent, path.substr(0, slash));
}

SceneObject* FindAmong(const std::vector<Transform*>& transforms, std::string_view path) {
    for (const Transform* transform : transforms) {
        // Nothing below an inactive object is active, so its subtree can be skipped whole.
        if (!transform->Owner().IsActive()) continue;
        if (PathEndsIn(*transform, path)) return &transform->Owner();
        if (SceneObject* found = FindAmong(transform->Children(), path)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)), transform_(transform.get()) {
    // transform_ is a plain pointer to what components_ owns. It stays valid when the unique_ptr
    // moves, since the transform itself does not.
    owner_ = transform_->owner_ = this;
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Ref<Transform> parent) {
    return GetWorld().CreateObject(std::move(name), std::make_unique<Transform>(), parent,
                                   GetWorld().ActiveScene());
}

SceneObject& SceneObject::CreateUi(std::string name, Ref<Transform> parent) {
    return GetWorld().CreateObject(std::move(name), std::make_unique<LayoutRect>(), parent,
                                   GetWorld().ActiveScene());
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    for (const Ref<Scene>& scene : GetWorld().LoadedScenes()) {
        if (SceneObject* found = FindAmong(scene->Roots(), path)) return found;
    }
    return {};
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw Error("{} is not a layer (0 to 31)", layer);
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(switchedOn_, active) != active) RefreshActive();
}

Scene& SceneObject::GetScene() const {
    return transform_->parent_ ? transform_->parent_->Owner().GetScene() : *scene_;
}

void SceneObject::KeepAcrossLoads() {
    // Only a root belongs to a scene directly, so the call climbs to the root and takes the whole
    // tree along.
    if (transform_->parent_) return transform_->parent_->Owner().KeepAcrossLoads();
    GetWorld().KeptScene().Adopt(*this);
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    std::unique_ptr<Object> object = type.Create();
    // The check comes before release(), so an object of the wrong type is still owned and is freed
    // when this throws.
    if (!dynamic_cast<Component*>(object.get())) throw Error("{} is not a component", type.name);
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(object.release())));
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& component : components_) {
        if (type.IsInstance(*component)) return *component;
    }
    return {};
}

bool SceneObject::CallByName(std::string_view method, const Value& argument) {
    bool heard = false;
    // The handles are a copy of the list, so a method may add or destroy components. One destroyed
    // by an earlier call shows up as an empty handle and is passed over.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        const TypeInfo* type = component ? Types().TypeOf(*component) : nullptr;
        if (const MethodInfo* receiver = type ? type->FindMethod(method, 1) : nullptr) {
            // Each receiver gets a fresh copy, so none sees what another did to the argument.
            Value copy = argument;
            receiver->Invoke(component.Get(), {&copy, 1});
            heard = true;
        }
    }
    return heard;
}

void SceneObject::Retain(std::shared_ptr<const void> dependency) {
    // Compares pointers, not contents, so the same dependency is held once.
    if (std::ranges::find(retained_, dependency) == retained_.end())
        retained_.push_back(std::move(dependency));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (dying_) throw Error("\"{}\" is being destroyed and takes no more components", name_);
    component->owner_ = this;
    if (dynamic_cast<Transform*>(component.get())) return ReplaceTransform(std::move(component));

    // The reference is to the component, not to its slot, so it survives if Reconcile leads to
    // more components and the vector grows.
    Component& attached = *components_.emplace_back(std::move(component));
    attached.Reconcile();
    return attached;
}

Component& SceneObject::ReplaceTransform(std::unique_ptr<Component> replacement) {
    Transform &previous = *transform_, &next = static_cast<Transform&>(*replacement);
    // Only a plain transform gives way, and only to a special one. Otherwise the present transform
    // is returned and the replacement is freed.
    if (typeid(previous) != typeid(Transform) || typeid(next) == typeid(Transform)) return previous;

    next.TakeIdentityOf(previous);
    next.parent_ = previous.parent_;
    next.children_ = std::move(previous.children_);
    next.localRotation_ = previous.localRotation_;
    next.localScale_ = previous.localScale_;
    // The new transform starts out stale, so its next rebuild counts on from here and differs from
    // the last version read.
    next.version_ = previous.version_;
    // Siblings() looks through parent_, which must be set by now. Replacing in place keeps the
    // sibling index.
    std::ranges::replace(next.Siblings(), &previous, &next);
    transform_ = &next;
    // The old transform goes to the graveyard instead of being freed here, because its position is
    // still read below.
    GetWorld().graveyard_.push_back(std::exchange(components_.front(), std::move(replacement)));

    next.SetLocalPosition(previous.localPosition_);
    for (Transform* child : next.children_) {
        child->parent_ = &next;
        // Invalidate stops at a transform that is already stale, as the new one is at first, so
        // the children are marked directly.
        child->Invalidate();
    }
    // Runs only after all children point to the new parent, over a copy in case the list changes.
    for (Transform* child : std::vector(next.children_)) child->FollowParent();
    return next;
}

void SceneObject::RefreshActive() {
    if (!IsAlive()) return;
    // The whole tree is marked before anything is called, so that every callback sees the final state.
    std::vector<Component*> affected;
    MarkActive(transform_->parent_ ? transform_->parent_->Owner().active_ : scene_->IsLoaded(), affected);
    for (Component* component : affected) component->Reconcile();
}

void SceneObject::MarkActive(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && switchedOn_;
    // An object whose state stays the same ends the descent: nothing below it can change either. A
    // switched-off child thus keeps its subtree out of the parent's changes.
    if (std::exchange(active_, active) == active) return;
    for (size_t i = 1; i < components_.size(); ++i) affected.push_back(components_[i].get());
    for (Transform* child : transform_->children_) child->Owner().MarkActive(active, affected);
}

void SceneObject::Notify(void (Component::*notice)()) {
    // By index: a listener may add or remove components.
    for (size_t i = 1; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!component.woken_ || component.dying_) continue;
        Guarded([&] { (component.*notice)(); });
        if (component.dying_) --i;  // the next one has moved into its place
    }
}

void SceneObject::CollectTree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (Transform* child : transform_->children_) child->Owner().CollectTree(objects);
}

}  // namespace tarn
