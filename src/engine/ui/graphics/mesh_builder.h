#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/ui/graphics/color32.h"

namespace tarn {

struct UiVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv0, uv1, uv2, uv3;

    bool operator==(const UiVertex&) const = default;
};

// The triangles of a graphic, in its own space. Both sides of a triangle are drawn.
class MeshBuilder {
public:
    void Clear();
    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    std::span<UiVertex> Vertices() { return vertices_; }
    std::span<const UiVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }

    void AddVertex(const UiVertex& vertex) { vertices_.push_back(vertex); }
    // Throws unless the three vertices have been added.
    void AddTriangle(int a, int b, int c);
    // Each four vertices, in order around their quad, make the triangles 0-1-2 and 2-3-0.
    void AddQuads(std::span<const UiVertex> corners);
    void AddRect(const Rect& rect, Color32 color, const Rect& uv = {0, 0, 1, 1});

    // A vertex stream has three vertices for each triangle.
    std::vector<UiVertex> ToStream() const;
    void AddStream(std::span<const UiVertex> stream);

    bool operator==(const MeshBuilder&) const = default;

private:
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

// The smallest rectangle around the vertices; empty at the origin without any.
Rect BoundsOf(std::span<const UiVertex> vertices);

}  // namespace tarn
