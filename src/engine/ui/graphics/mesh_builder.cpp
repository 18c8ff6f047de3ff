/*
 * Gathers the vertices and triangle indices of a mesh and converts them to and from a plain stream
 * of triangles. Indices count from the start of the whole mesh, so each shape added is offset by
 * the vertices before it.
 */
#include "engine/ui/graphics/mesh_builder.h"

#include "engine/base/error.h"

namespace tarn {

void MeshBuilder::Clear() {
    vertices_.clear();
    indices_.clear();
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    // All three are checked before any is stored, so a throw leaves the indices as they were.
    for (const int index : {a, b, c}) At(vertices_, index, "A triangle's vertex");
    for (const int index : {a, b, c}) indices_.push_back(index);
}

void MeshBuilder::AddQuads(std::span<const UiVertex> corners) {
    auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    size_t next = indices_.size();
    // Eight corners give 12 indices. One to three left over stay as vertices but get no triangle.
    indices_.resize(next + corners.size() / 4 * 6);
    for (; next < indices_.size(); first += 4) {
        for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices_[next++] = first + corner;
    }
}

void MeshBuilder::AddRect(const Rect& rect, Color32 color, const Rect& uv) {
    const auto corner = [&](Vector2 share) {
        return UiVertex{Vector3(rect.Min() + rect.Size() * share, 0), color, uv.Min() + uv.Size() * share};
    };
    // The order runs around the edge, as AddQuads needs: bottom left, top left, top right, bottom
    // right.
    const UiVertex corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    AddQuads(corners);
}

std::vector<UiVertex> MeshBuilder::ToStream() const {
    std::vector<UiVertex> stream;
    stream.reserve(indices_.size());
    for (const std::uint32_t index : indices_) stream.push_back(vertices_[index]);
    return stream;
}

void MeshBuilder::AddStream(std::span<const UiVertex> stream) {
    // Leaves out an unfinished triangle at the end: of seven vertices six are added.
    for (const UiVertex& vertex : stream.first(stream.size() / 3 * 3)) {
        indices_.push_back(VertexCount());
        vertices_.push_back(vertex);
    }
}

Rect BoundsOf(std::span<const UiVertex> vertices) {
    if (vertices.empty()) return {};
    // Starts at a vertex and not at zero, which would pull the origin into the bounds.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const UiVertex& vertex : vertices) bounds.Enclose(vertex.position);
    return Rect::FromCorners(bounds.min, bounds.max);
}

}  // namespace tarn
