/*
 * Checks mesh building and camera maths by numbers alone, without reading a pixel back. One shared
 * helper compares the winding of triangles with their normals, and serves both the single
 * primitives and a combined mesh. The camera test projects one point to the screen and brings it
 * back by two routes.
 */
#include "engine/base/application.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "support/pixel_test.h"

namespace tarn {
namespace {

using GeometryTest = PixelTest;

// Counts as facing outwards when the cross product of two edges points the same way as the normal
// of the triangle's first corner. Validate comes first because the loop then uses the indices
// unchecked.
void ExpectTrianglesFaceTheirNormals(const MeshData& mesh) {
    mesh.Validate();
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vector3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // The small negative limit lets triangles without area pass, whose cross product is zero.
        ASSERT_GT(glm::dot(face, mesh.normals[mesh.indices[i]]), -1e-6f) << "triangle " << i / 3;
    }
}

TEST_F(GeometryTest, PrimitivesHaveTheirSizeAndFaceOutwards) {
    using enum Primitive;
    const std::pair<Primitive, Vector3> cases[] = {
        {Cube, {1, 1, 1}}, {Sphere, {1, 1, 1}},  {Cylinder, {1, 2, 1}}, {Capsule, {1, 2, 1}},
        {Cone, {1, 1, 1}}, {Plane, {10, 0, 10}}, {Quad, {1, 1, 0}}};
    for (const auto& [primitive, size] : cases) {
        const auto mesh = PrimitiveMesh(primitive);
        SCOPED_TRACE(mesh->Name());
        EXPECT_LT(glm::distance(mesh->GetBounds().Size(), size), 1e-4f);
        ExpectTrianglesFaceTheirNormals(mesh->Data());
    }
}

TEST_F(GeometryTest, CombiningTransformsMirrorsAndFillsAbsentArrays) {
    const auto colored = std::make_shared<Mesh>(PrimitiveMesh(Primitive::Quad)->Data());
    colored->Edit().colors.assign(4, Colors::kRed);
    // A scale of -2 on x mirrors the cube, which flips the winding, so Combine has to turn those
    // triangles back.
    const Mesh::Part parts[] = {{PrimitiveMesh(Primitive::Cube), ComposeMatrix({5, 0, 0}, {}, {-2, 1, 1})},
                                {colored, ComposeMatrix({}, FromEuler({90, 0, 0}), Vector3(1))}};
    const auto combined = Mesh::Combine(parts);

    ExpectTrianglesFaceTheirNormals(combined->Data());
    // The cube has 36 indices and the quad 6. The cube is 2 wide around x = 5, so it ends at 6.
    EXPECT_EQ(combined->IndexCount(), 42);
    EXPECT_FLOAT_EQ(combined->GetBounds().max.x, 6);
    // The cube brings no colours, so its share is filled with white to keep the array as long as
    // the vertices.
    EXPECT_EQ(combined->Data().colors.front(), Colors::kWhite);
    EXPECT_EQ(combined->Data().colors.back(), Colors::kRed);
    EXPECT_NEAR(combined->Data().normals.back().y, 1, 1e-5f);
}

TEST_F(GeometryTest, MeshWithABadIndexIsRefused) {
    // With one vertex, 0 is the last valid index.
    EXPECT_THROW(Build(R"({"name": "A", "components": {"MeshRenderer":
        {"mesh": {"vertices": [[0, 0, 0]], "indices": [0, 0, 1]}}}})"),
                 Error);
}

TEST_F(GeometryTest, CameraConversionsAgreeWithItsMatricesAndEachOther) {
    Screen() = {200, 100};
    Camera& camera = AddCamera();
    camera.GetTransform().SetEulerAngles({20, 10, 5});
    const Vector3 world(2, -3, 1);
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vector3 screen = camera.WorldToScreen(world);
        const Vector4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vector4(world, 1);
        // Clip space runs from -1 to 1. Adding 1 and scaling by half of 200 by 100 gives pixels,
        // so 0 lands on (100, 50).
        EXPECT_LT(glm::distance(Vector2(screen), (Vector2(clip) / clip.w + 1.0f) * Vector2(100, 50)), 1e-3f);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), world), 1e-4f);
        const Ray ray = camera.ScreenRay(screen);
        // Holds only if the direction has unit length, since At is given a plain distance.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 1e-4f);
    }
}

}  // namespace
}  // namespace tarn
