#pragma once

#include "engine/render/mesh.h"

namespace tarn {

// Adds the quad spanned by `right` and `up` from its bottom left corner, with texture coordinates. Its four
// normals or colours are the caller's to add.
inline void AddQuad(MeshData& mesh, Vector3 corner, Vector3 right, Vector3 up, Rect uv = {0, 0, 1, 1}) {
    const int base = static_cast<int>(mesh.vertices.size());
    for (const Vector2& share : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        mesh.vertices.push_back(corner + right * share.x + up * share.y);
        mesh.uvs[0].push_back(uv.Min() + uv.Size() * share);
    }
    for (const int index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + index);
}

}  // namespace tarn
