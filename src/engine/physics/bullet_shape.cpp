/*
 * Turns a collider's form and world scale into a Bullet shape. Spheres, capsules and boxes are
 * sized directly; a mesh is first flattened into scaled triangle corners, which become a convex
 * hull if it moves and a triangle tree if it stands still.
 */
#include "engine/physics/bullet_shape.h"

#include <btBulletCollisionCommon.h>

#include "engine/base/error.h"
#include "engine/physics/placement.h"
#include "engine/render/mesh.h"

namespace tarn {
namespace {

// One corner for each index, so shared vertices are repeated and every three corners make a
// triangle. The scale keeps its sign here, so a mirrored mesh stays mirrored.
std::vector<btVector3> TriangleCorners(const Mesh& mesh, Vector3 scale) {
    std::vector<btVector3> corners;
    for (const int index : mesh.Data().indices) {
        const Vector3 corner = SoundVector(At(mesh.Data().vertices, index, "A collider's mesh") * scale);
        corners.emplace_back(corner.x, corner.y, corner.z);
    }
    return corners;
}

std::shared_ptr<btCollisionShape> MeshShape(const std::vector<btVector3>& corners, bool moves) {
    // Covers a collider without a mesh too, which arrives with no corners.
    if (corners.size() < 3) return std::make_shared<btEmptyShape>();
    if (moves) {
        auto hull = std::make_shared<btConvexHullShape>(&corners[0].x(), static_cast<int>(corners.size()));
        hull->optimizeConvexHull();
        hull->setMargin(0.005f);
        // The hull caches its bounds, so they are worked out again after its points and margin
        // change.
        hull->recalcLocalAabb();
        return hull;
    }
    const auto triangles = std::make_shared<btTriangleMesh>();
    // One or two corners left over at the end are dropped: 7 corners give 2 triangles.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        triangles->addTriangle(corners[i], corners[i + 1], corners[i + 2]);
    }
    // The shape only points at its triangles, so its deleter keeps them.
    return {new btBvhTriangleMeshShape(triangles.get(), false),
            [triangles](btCollisionShape* shape) { delete shape; }};
}

}  // namespace

std::shared_ptr<btCollisionShape> MakeBulletShape(const ColliderForm& form, Vector3 scale, bool moves) {
    // A mirrored object has a negative scale, which must not make a negative size.
    const Vector3 stretch = glm::abs(scale);
    switch (form.shape) {
        case ColliderShape::Sphere:
            return std::make_shared<btSphereShape>(
                SoundLength(form.radius * std::max({stretch.x, stretch.y, stretch.z})));
        case ColliderShape::Capsule: {
            const float radius = SoundLength(form.radius * std::max(stretch.x, stretch.z));
            // Bullet's capsule height leaves out the caps. Radius 0.5 and height 2 give a shaft of
            // 1; a height of 0.5 would give -0.5, so it becomes 0 and the capsule is a ball.
            const float shaft = std::max(SoundLength(form.height * stretch.y) - 2 * radius, 0.0f);
            return std::make_shared<btCapsuleShape>(radius, shaft);
        }
        case ColliderShape::Mesh:
            return MeshShape(form.mesh ? TriangleCorners(*form.mesh, scale) : std::vector<btVector3>(),
                             moves);
        default: {
            const Vector3 half = form.size * stretch * 0.5f;
            return std::make_shared<btBoxShape>(
                btVector3(SoundLength(half.x), SoundLength(half.y), SoundLength(half.z)));
        }
    }
}

}  // namespace tarn
