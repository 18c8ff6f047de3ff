/*
 * Builds a camera-facing ribbon as a fresh mesh for each camera that draws it. FillDraw turns each
 * point into two vertices, one on either side of the line, and joins neighbouring pairs with two
 * triangles. WorldPoint supplies every position, so mesh and bounds are both in world space.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace tarn {

// Wraps past the end, which lets a loop ask for the point after its last. The modulo needs at
// least one point, so callers check for that first.
Vector3 LineRenderer::WorldPoint(size_t index) const {
    const Vector3 point = points[index % points.size()];
    return worldSpace ? point : GetTransform().PointToWorld(point);
}

Bounds LineRenderer::WorldBounds() {
    if (points.empty()) return {};
    Bounds bounds{WorldPoint(0), WorldPoint(0)};
    for (size_t i = 1; i < points.size(); ++i) bounds.Enclose(WorldPoint(i));
    // The full width, not half: a corner's mitre of at most 2 can push a vertex out that far.
    const float reach = std::max(startWidth, endWidth);
    return {bounds.min - reach, bounds.max + reach};
}

void LineRenderer::FillDraw(const Camera& camera, Draw& draw) {
    const size_t count = points.size();
    if (count < 2) return;
    // A loop of 4 points makes 5 pairs: the first point is repeated so that u reaches 1 where the
    // ribbon closes.
    const size_t last = loop ? count : count - 1;
    const Transform& eye = camera.GetTransform();

    MeshData& mesh = mesh_.Edit();
    mesh.Clear();
    for (size_t i = 0; i <= last; ++i) {
        const Vector3 point = WorldPoint(i);
        const Vector3 arriving = loop || i > 0 ? Normalized(point - WorldPoint(i + count - 1)) : Vector3(0);
        const Vector3 leaving = loop || i < last ? Normalized(WorldPoint(i + 1) - point) : Vector3(0);
        const Vector3 along = Normalized(arriving + leaving);
        const Vector3 sight = camera.orthographic ? eye.Forward() : point - eye.Position();
        // A corner is widened so that both stretches keep their width, up to a limit for sharp ones.
        const float mitre = 1 / std::max({glm::dot(along, arriving), glm::dot(along, leaving), 0.5f});
        const float u = static_cast<float>(i) / last;
        const Vector3 across = Normalized(glm::cross(sight, along)) * Lerp(startWidth, endWidth, u) * mitre;
        for (const float v : {0.0f, 1.0f}) {
            mesh.vertices.push_back(point + across * (v - 0.5f));
            mesh.colors.push_back(Lerp(startColor, endColor, u));
            mesh.uvs[0].emplace_back(u, v);
        }
        if (i == last) break;
        // Pair i owns vertices 2i and 2i + 1, so stretch 1 is made of 2, 3, 5 and 2, 5, 4.
        for (const int corner : {0, 1, 3, 0, 3, 2}) mesh.indices.push_back(static_cast<int>(i) * 2 + corner);
    }
    draw.mesh = &mesh_;
    draw.matrix = Matrix4();
}

}  // namespace tarn
