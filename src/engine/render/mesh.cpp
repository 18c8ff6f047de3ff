/*
 * Builds, checks and uploads triangle meshes. MeshData is the plain arrays and the arithmetic on
 * them, while Mesh adds cached bounds and the device's buffers. Edit raises two flags that are
 * lowered separately: GetBounds recomputes the box when next asked, and Bind uploads when the mesh
 * is next drawn. Validate stands before every upload, so arrays that disagree never reach the
 * device.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include "engine/base/error.h"

namespace tarn {
namespace {

// Joins two arrays of which either may be absent.
template <class T>
void AppendChannel(std::vector<T>& to, size_t toCount, const std::vector<T>& from, size_t fromCount,
                   T absent) {
    // When both are empty the channel stays absent. Otherwise the missing side is filled in: 4
    // vertices without colours joined by 3 with them give 4 white entries and then the 3.
    if (to.empty() && from.empty()) return;
    to.resize(toCount, absent);
    to.insert(to.end(), from.begin(), from.end());
    to.resize(toCount + fromCount, absent);
}

// One vertex array seen as raw bytes, with its number of floats per vertex. It only views the
// vector, which must stay unchanged meanwhile.
struct Channel {
    std::span<const std::byte> bytes;
    int width;
};

template <class T>
Channel ChannelOf(const std::vector<T>& values) {
    return {std::as_bytes(std::span(values)), sizeof(T) / sizeof(float)};
}

// In the order of the prelude's attribute locations.
std::array<Channel, 7> ChannelsOf(const MeshData& data) {
    return {ChannelOf(data.vertices), ChannelOf(data.normals), ChannelOf(data.colors), ChannelOf(data.uvs[0]),
            ChannelOf(data.uvs[1]),   ChannelOf(data.uvs[2]),  ChannelOf(data.uvs[3])};
}

// Lays the arrays one after another in a single buffer. For 4 vertices with positions and uvs
// only, the positions take bytes 0 to 47 and the uvs start at 48.
void UploadVertices(const MeshData& data) {
    const auto channels = ChannelsOf(data);
    size_t size = 0;
    for (const Channel& channel : channels) size += channel.bytes.size();
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_DYNAMIC_DRAW);

    size_t offset = 0;
    for (GLuint location = 0; location < channels.size(); ++location) {
        const auto [bytes, width] = channels[location];
        // With its array disabled, an attribute reads the constant value that is current in the
        // context, which Bind sets for normals and colours.
        if (bytes.empty()) {
            glDisableVertexAttribArray(location);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes.size(), bytes.data());
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, width, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<void*>(offset));
        offset += bytes.size();
    }
}

}  // namespace

void MeshData::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    for (auto& set : uvs) set.clear();
    indices.clear();
}

void MeshData::Append(const MeshData& other, const Matrix4& matrix) {
    // Taken before anything is added, since the new indices are shifted by it. `other` must be a
    // different object, because the loop grows `vertices` while reading it.
    const size_t base = vertices.size(), added = other.vertices.size();
    for (const Vector3& vertex : other.vertices) vertices.push_back(TransformPoint(matrix, vertex));

    AppendChannel(normals, base, other.normals, added, kUp);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (size_t i = base; i < normals.size(); ++i) normals[i] = Normalized(normalMatrix * normals[i]);
    AppendChannel(colors, base, other.colors, added, Colors::kWhite);
    for (size_t set = 0; set < uvs.size(); ++set)
        AppendChannel(uvs[set], base, other.uvs[set], added, Vector2(0));

    // A mirroring matrix reverses the winding, so the last two corners are swapped to keep the
    // front in front: 0, 1, 2 becomes 0, 2, 1.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        for (const size_t corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
            indices.push_back(static_cast<int>(base) + other.indices[i + corner]);
        }
    }
}

void MeshData::ComputeNormals() {
    // Resized before validating, so that old normals of another count do not fail the check. The
    // indices are then known to be in range for the loop.
    normals.assign(vertices.size(), Vector3(0));
    Validate();
    for (size_t i = 0; i < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Left unnormalized: its length is twice the triangle's area, so larger faces weigh more
        // in a shared normal.
        const Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (const int corner : {a, b, c}) normals[corner] += face;
    }
    for (Vector3& normal : normals) normal = Normalized(normal);
}

void MeshData::Validate() const {
    for (const auto& [bytes, width] : ChannelsOf(*this)) {
        // An array of 96 bytes with 2 floats per vertex has 96 / 4 / 2 = 12 entries.
        const size_t count = bytes.size() / sizeof(float) / width;
        if (count != 0 && count != vertices.size()) {
            throw Error("A mesh of {} vertices has an array of {}", vertices.size(), count);
        }
    }
    if (indices.size() % 3 != 0) throw Error("A mesh's {} indices are not whole triangles", indices.size());
    for (const int index : indices) At(vertices, index, "A mesh's vertices");
}

std::shared_ptr<Mesh> Mesh::Combine(std::span<const Part> parts) {
    MeshData data;
    for (const Part& part : parts) data.Append(Required(part.mesh, "A mesh to combine").Data(), part.matrix);
    return std::make_shared<Mesh>(std::move(data));
}

MeshData& Mesh::Edit() {
    changed_ = boundsStale_ = true;
    return data_;
}

const Bounds& Mesh::GetBounds() const {
    if (std::exchange(boundsStale_, false)) {
        // Starts from the first vertex, since starting from an empty box would draw the origin
        // into the bounds.
        bounds_ = data_.vertices.empty() ? Bounds{} : Bounds{data_.vertices[0], data_.vertices[0]};
        for (const Vector3& vertex : data_.vertices) bounds_.Enclose(vertex);
    }
    return bounds_;
}

void Mesh::OnFieldsLoaded() {
    // Without this a file that leaves out normals would be lit as if every vertex faced up.
    if (data_.normals.empty()) data_.ComputeNormals();
    data_.Validate();
}

void Mesh::Bind() {
    // A layout that does not exist yet needs the full upload even if the data has not been edited.
    changed_ |= !layout_.Exists();
    glBindVertexArray(layout_.Id());
    // These constants belong to the context and not to the vertex array, so they are set on every
    // bind, ahead of the early return.
    if (data_.normals.empty()) glVertexAttrib3f(1, 0, 1, 0);
    if (data_.colors.empty()) glVertexAttrib4f(2, 1, 1, 1, 1);
    if (!changed_) return;

    data_.Validate();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    UploadVertices(data_);
    // The vertex array remembers this binding, as it does the attribute pointers, so an unchanged
    // mesh needs nothing but glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, data_.indices.size() * sizeof(int), data_.indices.data(),
                 GL_DYNAMIC_DRAW);
    // Reached only if validation passed; a mesh that throws stays marked and is checked again at
    // its next bind.
    changed_ = false;
}

}  // namespace tarn
