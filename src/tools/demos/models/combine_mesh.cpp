#include "tools/demos/models/combine_mesh.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace tarn {

namespace {

constexpr int kMostCells = 1024;  // along a side
// Of all the copies together: room for two of the largest grid, as by default.
constexpr long kMostVertices = 2 * (kMostCells + 1L) * (kMostCells + 1L);

MeshData Grid(int cells, float cellSize) {
    const int side = cells + 1;
    MeshData grid;
    for (int j = 0; j < side; ++j) {
        for (int k = 0; k < side; ++k) {
            grid.vertices.emplace_back(cellSize * k, 0, cellSize * j);
            grid.normals.push_back(kUp);
            grid.uvs[0].push_back(Vector2(k, j) / static_cast<float>(cells));
            if (j == cells) continue;
            const int here = side * j + k, above = here + side;
            if (k > 0) grid.indices.insert(grid.indices.end(), {here, above - 1, above});
            if (k < cells) grid.indices.insert(grid.indices.end(), {here, above, here + 1});
        }
    }
    // Two triangles for every vertex; the spare ones have no area.
    grid.indices.resize(grid.vertices.size() * 6);
    return grid;
}

std::string RowsOf(const Matrix4& matrix) {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        text += fmt::format("{}{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}", row == 0 ? "" : "\n", matrix[0][row],
                            matrix[1][row], matrix[2][row], matrix[3][row]);
    }
    return text;
}

}  // namespace

void CombineMesh::OnFieldsLoaded() {
    CheckCounts();
}

void CombineMesh::CheckCounts() const {
    if (mesh_grid_num < 1 || mesh_grid_num > kMostCells)
        throw Error("mesh_grid_num: {} is not from 1 to {}", mesh_grid_num, kMostCells);
    if (mesh_num < 0) throw Error("mesh_num: {} is below 0", mesh_num);
    const long vertices = (mesh_grid_num + 1L) * (mesh_grid_num + 1L) * mesh_num;
    if (vertices > kMostVertices) {
        throw Error("mesh_num: {} grids of {} cells a side make {} vertices, more than {}", mesh_num,
                    mesh_grid_num, vertices, kMostVertices);
    }
}

void CombineMesh::OnStart() {
    try {
        CheckCounts();
    } catch (const Error& error) {
        throw Error("{}: {}", Path(), error.what());
    }
    const MeshData grid = Grid(mesh_grid_num, grid_size);
    std::vector<Mesh::Part> mesh_con;
    for (int i = 0; i < mesh_num; ++i) {
        const Vector3 offset(0, 0, grid_size * mesh_grid_num * i);
        mesh_con.push_back({std::make_shared<Mesh>(grid), ComposeMatrix(offset, {}, Vector3(1))});
        Log::Info(RowsOf(mesh_con.back().matrix));
    }
    Require<MeshRenderer>().mesh = Mesh::Combine(mesh_con);
    Owner().SetActive(true);
}

}  // namespace tarn
