/*
 * Keeps each object's local placement and derives its world placement through the chain of
 * parents. Local setters store a value and mark the subtree stale; LocalToWorld rebuilds its
 * cached matrix on the next reading and raises version_. World setters convert into the parent's
 * space and go through the local ones. Move does the relinking for both SetParent and
 * Scene::Adopt, and tells components only when the new links and placement are in force.
 */
#include "engine/scene/transform.h"

#include "engine/scene/world.h"

namespace tarn {

void Transform::SetLocalPosition(Vector3 position) {
    StoreLocalPosition(position);
}

void Transform::StoreLocalPosition(Vector3 position) {
    if (std::exchange(localPosition_, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Keeping rotations at unit length is what lets conjugate() serve as the inverse elsewhere.
    rotation = glm::normalize(rotation);
    if (std::exchange(localRotation_, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale_, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    const Vector3 direction = Normalized(target - Position());
    if (direction != Vector3(0)) SetRotation(FromForward(direction, up));
}

const Matrix4& Transform::LocalToWorld() const {
    if (stale_) {
        localToWorld_ = ComposeMatrix(localPosition_, localRotation_, localScale_);
        // Reading the parent's matrix refreshes the parent first. A fresh transform therefore has
        // only fresh ancestors, the rule that lets Invalidate stop early.
        if (parent_) localToWorld_ = parent_->LocalToWorld() * localToWorld_;
        stale_ = false;
        ++version_;
    }
    return localToWorld_;
}

Matrix4 Transform::WorldToLocal() const {
    Matrix4 shrink(1);
    for (int axis = 0; axis < 3; ++axis)
        shrink[axis][axis] = localScale_[axis] != 0 ? 1 / localScale_[axis] : 0;
    const Quaternion turnBack = glm::conjugate(localRotation_);
    // Undoes the steps in reverse: translation, rotation, scale. With position 2, scale 2 and no
    // rotation, 6 on an axis becomes (6 - 2) / 2 = 2.
    const Matrix4 inverse = shrink * ComposeMatrix(turnBack * -localPosition_, turnBack, Vector3(1));
    return parent_ ? inverse * parent_->WorldToLocal() : inverse;
}

std::uint32_t Transform::Version() const {
    // version_ only grows on a rebuild, so a pending one has to happen before the count is read.
    LocalToWorld();
    return version_;
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPlace) {
    if (parent == parent_) return;
    if (parent && parent->IsWithin(*this)) throw Error("\"{}\" cannot become its own descendant", Path());
    if (!keepWorldPlace) return Move(parent.Get(), Owner().GetScene());

    // World values must be read before Move, while the old parent still applies.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 outer = parent ? parent->WorldScale() : Vector3(1);
    Vector3 scale = WorldScale();
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = outer[axis] != 0 ? scale[axis] / outer[axis] : localScale_[axis];

    Move(parent.Get(), Owner().GetScene(), [&] {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(scale);
    });
}

void Transform::Move(Transform* parent, Scene& scene, const std::function<void()>& place) {
    // Checked before anything is touched, so an error leaves the hierarchy as it was.
    if (Owner().dying_ || (parent && parent->Owner().dying_)) {
        throw Error("\"{}\" cannot be moved while it or its new parent is being destroyed", Path());
    }
    Transform* previous = parent_;
    // Siblings() depends on parent_ and scene_: this call must find the old list, and the one
    // after both are set finds the new one.
    std::erase(Siblings(), this);
    parent_ = parent;
    Owner().scene_ = parent ? nullptr : &scene;
    Siblings().push_back(this);

    Invalidate();
    FollowParent();
    if (place) place();

    NotifyParentChanged();
    Owner().RefreshActive();
    // Either may be null: a root has no parent to tell.
    for (const Transform* changed : {previous, parent}) {
        if (changed) changed->Owner().Notify(&Component::OnChildrenChanged);
    }
}

void Transform::NotifyParentChanged() {
    Owner().Notify(&Component::OnParentChanged);
    // Walks a copy, as a listener may reparent children.
    for (Transform* child : std::vector(children_)) child->NotifyParentChanged();
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Transform& Transform::GetChild(int index) const {
    return *At(children_, index, Name());
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    auto& siblings = Siblings();
    // With siblings A, B, C, moving A to INT32_MAX clamps to 2; erasing leaves B, C, and inserting
    // at 2 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;

    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    if (parent_) parent_->Owner().Notify(&Component::OnChildrenChanged);
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : Owner().scene_->roots_;
}

void Transform::Invalidate() {
    // Below a stale transform everything is stale already.
    if (std::exchange(stale_, true)) return;
    for (Transform* child : children_) child->Invalidate();
}

}  // namespace tarn
