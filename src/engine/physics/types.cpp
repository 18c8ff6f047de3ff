/*
 * Registers the physics types with the reflection registry, so that scene files and the script can
 * reach their members by name. The 3D and 2D kinds go through the same three templates, which
 * works as long as both declare members with the same names. What one kind has beyond the other is
 * chained onto the builder that the shared template returns.
 */
#include "engine/physics/types.h"

#include "engine/physics/contact.h"
#include "engine/physics/physics_body.h"
#include "engine/reflect/describe.h"
#include "engine/render/mesh.h"

namespace tarn {
namespace {

// For members that a scene file sets and the script also uses.
constexpr MemberFlags kOpen = kStored | kBound;

// The builder is returned by value, but it refers to the registry's own TypeInfo, so a field
// chained onto the copy lands in the same type.
template <class T>
TypeBuilder<T> DescribeCollider(TypeRegistry& types, std::string_view name) {
    return types.Describe<T, Component>(name)
        .Field("shape", &T::shape, kOpen)
        .Field("center", &T::center, kOpen)
        .Field("size", &T::size, kOpen)
        .Field("radius", &T::radius, kOpen)
        .Field("isTrigger", &T::isTrigger, kOpen);
}

template <class T>
void DescribeBody(TypeRegistry& types, std::string_view name) {
    types.Describe<T, Component>(name)
        .Field("mass", &T::mass, kOpen)
        .Field("gravityScale", &T::gravityScale, kOpen)
        .Field("isKinematic", &T::isKinematic, kOpen)
        .Field("keepsRotation", &T::keepsRotation, kOpen)
        .Field("velocity", &T::velocity, kOpen);
}

// A contact names no base and its fields lack kStored, so the script can read them but they are
// not among the stored fields.
template <class T>
void DescribeContact(TypeRegistry& types, std::string_view name) {
    types.Describe<T>(name)
        .Field("collider", &T::collider, kBound)
        .Field("point", &T::point, kBound)
        .Field("normal", &T::normal, kBound)
        .Field("relativeVelocity", &T::relativeVelocity, kBound);
}

}  // namespace

void DescribePhysicsTypes(TypeRegistry& types) {
    types.DescribeEnum<ColliderShape>("ColliderShape", {{"Box", ColliderShape::Box},
                                                        {"Sphere", ColliderShape::Sphere},
                                                        {"Capsule", ColliderShape::Capsule},
                                                        {"Mesh", ColliderShape::Mesh}});
    // The mesh keeps the default flag, kStored, so a scene file can set it but it is not bound for
    // the script, unlike the height.
    DescribeCollider<Collider>(types, "Collider")
        .Field("height", &Collider::height, kOpen)
        .Field("mesh", &Collider::mesh);
    DescribeBody<PhysicsBody>(types, "PhysicsBody");
    DescribeContact<Contact>(types, "Contact");

    types.DescribeEnum<ColliderShape2D>("ColliderShape2D",
                                        {{"Box", ColliderShape2D::Box}, {"Circle", ColliderShape2D::Circle}});
    DescribeCollider<Collider2D>(types, "Collider2D");
    DescribeBody<PhysicsBody2D>(types, "PhysicsBody2D");
    DescribeContact<Contact2D>(types, "Contact2D");
}

}  // namespace tarn
