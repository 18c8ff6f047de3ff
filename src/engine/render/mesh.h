#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/gpu_handle.h"

namespace tarn {

// Every array but `indices` is empty or has one entry per vertex. Absent colours read as white, absent
// normals as up.
struct MeshData {
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::array<std::vector<Vector2>, 4> uvs;  // lightmaps use set 1
    std::vector<int> indices;                 // three per triangle, clockwise from the front

    // Keeps the memory.
    void Clear();
    // Adds the other's triangles, transformed.
    void Append(const MeshData& other, const Matrix4& matrix);
    // Smooth across shared vertices.
    void ComputeNormals();
    // Throws when the arrays do not fit together.
    void Validate() const;
};

// Triangles to draw. A file writes its arrays ("vertices", "normals", "colors", "uv", "uv1", "indices"), or
// names a primitive: "Meshes/Cube" and so on (primitives.h). A mesh whose arrays do not fit together is an
// error when it is drawn.
class Mesh final : public Asset {
public:
    struct Part {
        std::shared_ptr<Mesh> mesh;
        Matrix4 matrix;
    };

    Mesh() = default;
    explicit Mesh(MeshData data) : data_(std::move(data)) {}
    static std::shared_ptr<Mesh> Combine(std::span<const Part> parts);

    const MeshData& Data() const { return data_; }
    // Ask for it again for each edit, since asking is what marks the mesh and its bounds changed.
    MeshData& Edit();
    int VertexCount() const { return static_cast<int>(data_.vertices.size()); }
    int IndexCount() const { return static_cast<int>(data_.indices.size()); }
    const Bounds& GetBounds() const;

    void OnFieldsLoaded() override;

    // For the renderer: brings the device's copy up to date and binds it.
    void Bind();

private:
    MeshData data_;
    mutable Bounds bounds_;
    mutable bool boundsStale_ = true;
    bool changed_ = true;
    GpuHandle layout_{GpuHandle::Kind::VertexArray};
    GpuHandle vertexBuffer_{GpuHandle::Kind::Buffer}, indexBuffer_{GpuHandle::Kind::Buffer};
};

}  // namespace tarn
