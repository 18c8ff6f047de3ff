#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tarn {

class Scene;

// An object's place in space and in the hierarchy. Every object has exactly one.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    // In the world.
    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    // Exact unless a rotated ancestor is scaled unevenly.
    Vector3 WorldScale() const;

    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }

    // Along and around its own axes.
    void Translate(Vector3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vector3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }
    void LookAt(Vector3 target, Vector3 up = kUp);

    const Matrix4& LocalToWorld() const;
    // An axis whose scale is 0 maps to 0.
    Matrix4 WorldToLocal() const;
    Vector3 PointToWorld(Vector3 local) const { return TransformPoint(LocalToWorld(), local); }
    Vector3 PointToLocal(Vector3 world) const { return TransformPoint(WorldToLocal(), world); }
    // Differs from its last reading whenever LocalToWorld may, so that what is derived from it can be kept.
    std::uint32_t Version() const;

    Ref<Transform> Parent() const { return parent_; }
    // An empty parent makes it a root of its scene. Its own descendant is refused with an error.
    void SetParent(Ref<Transform> parent, bool keepWorldPlace = true);
    // True for itself, too.
    bool IsWithin(const Transform& ancestor) const;

    // Copy the list before a walk that may change it.
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;

    int SiblingIndex() const;
    // An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void MakeFirstSibling() { SetSiblingIndex(0); }
    void MakeLastSibling() { SetSiblingIndex(INT32_MAX); }

protected:
    void StoreLocalPosition(Vector3 position);
    // The parent is another, or its rectangle is.
    virtual void FollowParent() {}

private:
    friend class LayoutRect;
    friend class Scene;
    friend class SceneObject;
    friend class World;

    // Below `parent`, or among the roots of `scene`. `place` runs before any component hears of the move.
    void Move(Transform* parent, Scene& scene, const std::function<void()>& place = {});
    void NotifyParentChanged();
    std::vector<Transform*>& Siblings() const;
    void Invalidate();

    Vector3 localPosition_{0}, localScale_{1};
    Quaternion localRotation_{1, 0, 0, 0};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4 localToWorld_;
    mutable std::uint32_t version_ = 0;
    mutable bool stale_ = true;
};

}  // namespace tarn
