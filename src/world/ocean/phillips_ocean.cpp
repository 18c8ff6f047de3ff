/*
 * Runs a sea whose shape comes from a WaveField computed on a worker. OnStart evaluates the field
 * once on the spot, builds one mesh that all grid tiles share, and fills the material's reflection
 * table. Each frame then looks at the field's `done` flag: if it is set, the finished vertices and
 * normals are copied into the mesh and the next evaluation is queued; if not, the mesh stays as it
 * is.
 */
#include "world/ocean/phillips_ocean.h"

#include "engine/base/services.h"
#include "engine/base/time.h"
#include "engine/base/worker_pool.h"
#include "engine/render/pixel_texture.h"
#include "world/ocean/water_tile.h"

namespace tarn::PhillipsOcean {
namespace {

// Fresnel's equations for unpolarised light: Snell's law gives the refracted angle, and the result
// is the mean of both polarisations. A cosine of 0 gives 1, so water seen edge-on reflects
// everything.
float Reflectance(float cosine) {
    constexpr float kRefractiveIndex = 1.34f, kHeadOn = 0.021111844f;
    const float incident = std::acos(cosine), refracted = std::asin(std::sin(incident) / kRefractiveIndex);
    // Head-on both ratios would be 0 / 0. Their limit is ((1.34 - 1) / (1.34 + 1))², about 0.0211.
    if (incident == 0) return kHeadOn;
    const float across = std::sin(refracted - incident) / std::sin(refracted + incident);
    const float along = std::tan(refracted - incident) / std::tan(refracted + incident);
    return (across * across + along * along) / 2;
}

constexpr int kMostGridsPerSide = 256, kLargestN = 1024;

}  // namespace

void Ocean::OnFieldsLoaded() {
    if (N < 1 || N > kLargestN) throw Error("N: {} is not from 1 to {}", N, kLargestN);
    for (const auto& [name, count] : {std::pair{"m_numGridsX", m_numGridsX}, {"m_numGridsZ", m_numGridsZ}}) {
        if (count > kMostGridsPerSide) throw Error("{}: {} is more than {}", name, count, kMostGridsPerSide);
    }
}

void Ocean::OnStart() {
    Required(m_mat, "Ocean.m_mat");
    field_ = std::make_shared<WaveField>(*this);
    field_->EvaluateWavesFFT(static_cast<float>(Time::UnscaledNow()));  // so that no frame shows a flat sea
    // The field may have rounded N up, for instance from 100 to 128. The mesh must have the same N
    // + 1 vertices a side, in the same order, for its arrays to be replaced by the field's.
    N = field_->N;
    m_mesh = MakeMesh(N + 1);
    m_mesh->Edit().vertices = field_->m_position;
    CreateGrid();
    CreateFresnelLookUp();
}

void Ocean::OnFrame() {
    // While `done` is clear the worker may be writing these arrays, so they must not be read.
    if (!field_ || !field_->done) return;
    MeshData& mesh = m_mesh->Edit();
    mesh.vertices = field_->m_vertices;
    mesh.normals = field_->m_normals;

    // Cleared before the job is queued. The other way round, a quick worker could set it first,
    // and clearing it afterwards would stop the sea for good.
    field_->done = false;
    Service<WorkerPool>().Run(
        [field = field_, time = static_cast<float>(Time::UnscaledNow())] { field->RunThreaded(time); });
}

void Ocean::CreateGrid() {
    if (std::max(m_numGridsX, m_numGridsZ) > kMostGridsPerSide) {
        throw Error("An ocean of {} x {} grids is too large", m_numGridsX, m_numGridsZ);
    }
    // Negative counts become zero here, and the loops below then create nothing.
    m_oceanGrid.resize(static_cast<size_t>(std::max(m_numGridsX, 0)) * std::max(m_numGridsZ, 0));
    // Centres the grid: two tiles of length 64 start at -64 and 0, and so cover -64 to 64.
    const Vector3 middle = Vector3(m_numGridsX, 0, m_numGridsZ) * 0.5f;
    for (int i = 0; i < m_numGridsX; ++i) {
        for (int j = 0; j < m_numGridsZ; ++j) {
            const int index = i + m_numGridsX * j;
            const Vector3 position =
                (Vector3(i, 0, j) - middle) * m_length * m_GridSize + Vector3(m_offset, 0);
            m_oceanGrid[index] =
                CreateWaterTile(fmt::format("Ocean grid {}", index), m_mesh, m_mat, position, GetTransform())
                    .Owner();
        }
    }
}

std::shared_ptr<Mesh> Ocean::MakeMesh(int size) const {
    MeshData data;
    for (int z = 0; z < size; ++z) {
        for (int x = 0; x < size; ++x) {
            data.vertices.push_back(Vector3(x, 0, z) * m_GridSize);
            data.normals.push_back(kUp);
            data.uvs[0].push_back(Vector2(x, z) / (size - 1.0f));

            const int b = x + z * size;
            if (x == size - 1 || z == size - 1) continue;
            data.indices.insert(data.indices.end(), {b, b + size, b + 1, b + size, b + size + 1, b + 1});
        }
    }
    data.indices.resize(6 * data.vertices.size());  // the rest are empty triangles
    return std::make_shared<Mesh>(std::move(data));
}

void Ocean::CreateFresnelLookUp() {
    constexpr int kWidth = 512;
    const auto lookUp = std::make_shared<PixelTexture>(kWidth, 1, TextureFormat::Alpha8);
    // The texel's place is the cosine: texel 0 holds 1, for grazing light, and texel 511 about
    // 0.021.
    for (int i = 0; i < kWidth; ++i)
        lookUp->SetPixel(i, 0, Colors::kWhite * Reflectance(i / (kWidth - 1.0f)));
    Required(m_mat, "Ocean.m_mat").SetTexture("_FresnelLookUp", lookUp);
}

}  // namespace tarn::PhillipsOcean
