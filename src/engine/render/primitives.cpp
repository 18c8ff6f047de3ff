/*
 * Builds the basic shapes in code and offers them as built-in resources. AddPrimitiveMeshes
 * registers an importer and one tiny file per shape whose content is just the shape's name;
 * loading such a file runs Build, and PrimitiveMesh asks for the result by path. Registration must
 * therefore come before the first PrimitiveMesh. Flat shapes are put together from quads, round
 * ones by turning an outline about the y axis.
 */
#include "engine/render/primitives.h"

#include "engine/assets/asset_importers.h"
#include "engine/assets/builtin_resources.h"
#include "engine/base/error.h"
#include "engine/base/services.h"
#include "engine/render/mesh.h"
#include "engine/render/quad.h"

namespace tarn {
namespace {

// In the order of Primitive.
constexpr std::string_view kNames[] = {"Cube", "Sphere", "Cylinder", "Capsule", "Cone", "Plane", "Quad"};
// Steps around the axis, and steps along each quarter circle of a rounded outline.
constexpr int kSegments = 20, kQuarterSteps = 6;

// A point of an outline that is turned about the y axis: x is the radius.
struct OutlinePoint {
    // The normal need not have length 1, since Turn normalizes it.
    Vector2 position, normal;
};
using Outline = std::vector<OutlinePoint>;

// The normal and up must be perpendicular unit vectors, or the face comes out skewed or flat.
void AddFace(MeshData& mesh, Vector3 center, Vector3 normal, Vector3 up, float size) {
    const Vector3 right = glm::cross(normal, up);
    AddQuad(mesh, center - (right + up) * size / 2.0f, right * size, up * size);
    // Gives the normal to just the vertices that AddQuad appended, provided that all earlier ones
    // already have theirs.
    mesh.normals.resize(mesh.vertices.size(), normal);
}

// The outline runs from the bottom up. Two points in one place make a hard edge.
MeshData Turn(const Outline& outline) {
    MeshData mesh;
    const float bottom = outline.front().position.y, top = outline.back().position.y;
    for (int ring = 0; ring < std::ssize(outline); ++ring) {
        const auto [position, normal] = outline[ring];
        // Runs one past the last segment, so each ring has 21 vertices. The last lies on the first
        // but has u = 1 instead of 0, which keeps the texture from running backwards across the
        // seam.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float u = static_cast<float>(segment) / kSegments;
            const Vector3 outward(std::cos(2 * kPi * u), 0, std::sin(2 * kPi * u));
            mesh.vertices.push_back(outward * position.x + kUp * position.y);
            mesh.normals.push_back(Normalized(outward * normal.x + kUp * normal.y));
            mesh.uvs[0].emplace_back(u, InverseLerp(bottom, top, position.y));
            // A strip needs a ring below and a vertex before it. Two outline points in one place
            // add a second ring with its own normals, but no triangles between them.
            if (ring == 0 || segment == 0 || position == outline[ring - 1].position) continue;
            // For ring 1, segment 1, here is 22 and below is 1, giving the triangles 0, 21, 22 and
            // 0, 22, 1. They wind the same way as those of AddQuad.
            const int here = ring * (kSegments + 1) + segment, below = here - kSegments - 1;
            mesh.indices.insert(mesh.indices.end(), {below - 1, here - 1, here, below - 1, here, below});
        }
    }
    return mesh;
}

// Two half spheres whose centres are `gap` apart.
Outline Rounded(float gap) {
    Outline outline;
    // The lower half turns from -90 to 0 degrees, the upper from 0 to 90. Both include the
    // equator: with a gap of 0 those two points coincide and Turn skips the strip, while with a
    // gap of 1 the strip between them is the capsule's straight side.
    for (const int half : {-1, 0}) {
        for (int step = 0; step <= kQuarterSteps; ++step) {
            const float angle = (half + static_cast<float>(step) / kQuarterSteps) * kPi / 2;
            const Vector2 normal(std::cos(angle), std::sin(angle));
            outline.push_back({normal * 0.5f + Vector2(0, (half + 0.5f) * gap), normal});
        }
    }
    return outline;
}

MeshData Build(Primitive primitive) {
    // The cone's side runs from (0.5, -0.5) to (0, 0.5), along (-0.5, 1). Its normal is (2, 1),
    // because 2 * -0.5 + 1 * 1 = 0.
    const Vector2 down(0, -1), up(0, 1), side(1, 0), slope(2, 1);
    MeshData mesh;
    switch (primitive) {
        case Primitive::Sphere:
            return Turn(Rounded(0));
        case Primitive::Capsule:
            return Turn(Rounded(1));
        case Primitive::Cylinder:
            return Turn({{{0, -1}, down},
                         {{0.5f, -1}, down},
                         {{0.5f, -1}, side},
                         {{0.5f, 1}, side},
                         {{0.5f, 1}, up},
                         {{0, 1}, up}});
        case Primitive::Cone:
            return Turn(
                {{{0, -0.5f}, down}, {{0.5f, -0.5f}, down}, {{0.5f, -0.5f}, slope}, {{0, 0.5f}, slope}});
        case Primitive::Cube:
            for (const Vector3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
                // The top and bottom need another up vector, as the cross product with a parallel
                // one is zero. Faces share no vertices, so the cube has 24 and its edges stay
                // hard.
                AddFace(mesh, normal * 0.5f, normal, normal.y == 0 ? kUp : kForward, 1);
            }
            break;
        case Primitive::Plane:
            AddFace(mesh, {}, kUp, kForward, 10);
            break;
        case Primitive::Quad:
            AddFace(mesh, {}, -kForward, kUp, 1);
            break;
    }
    return mesh;
}

std::shared_ptr<Asset> ImportPrimitive(AssetFile& file) {
    // The match is exact, so even a trailing line break in the file makes it fail. The position
    // found becomes the enum value, which is why both lists must keep one order.
    const auto* name = std::ranges::find(kNames, AsText(file.content));
    if (name == std::end(kNames)) throw Error("It names no primitive");
    MeshData mesh = Build(static_cast<Primitive>(name - kNames));
    // Shaders that read the second set of coordinates get the same layout.
    mesh.uvs[1] = mesh.uvs[0];
    return std::make_shared<Mesh>(std::move(mesh));
}

std::string_view NameOf(Primitive primitive) {
    return At(kNames, static_cast<int>(primitive), "primitive");
}

}  // namespace

void AddPrimitiveMeshes() {
    Service<AssetImporters>().Add(".primitive", ImportPrimitive);
    // The path has the extension that picks the importer; PrimitiveMesh leaves it out.
    for (const std::string_view name : kNames)
        BuiltinResources::Add(fmt::format("Meshes/{}.primitive", name), name);
}

std::shared_ptr<Mesh> PrimitiveMesh(Primitive primitive) {
    return BuiltinResources::Require<Mesh>(fmt::format("Meshes/{}", NameOf(primitive)));
}

}  // namespace tarn
