#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/geometry.h"
#include "engine/navigation/nav_surface.h"

class dtNavMesh;
class dtTileCache;

namespace tarn {

struct MeshData;

// A navigation mesh in tiles, so that cutting a hole rebuilds only the tiles round it.
class NavTiles {
public:
    // `ground` is in the world's space. Throws when it is empty, or too large for the cell size.
    NavTiles(const MeshData& ground, const NavSettings& settings);
    ~NavTiles();

    dtNavMesh& GetNavMesh() const { return *navMesh_; }
    const Bounds& GetBounds() const { return bounds_; }

    // Keeps agents' centres clear of the cylinder. Gives the hole's number, or 0 when none was cut.
    std::uint32_t Carve(Vector3 foot, float radius, float height);
    void Fill(std::uint32_t hole);

private:
    void BakeTile(const MeshData& ground, int x, int z);
    void Rebuild();

    NavSettings settings_;
    Bounds bounds_;
    std::unique_ptr<dtNavMesh> navMesh_;
    std::unique_ptr<dtTileCache> cache_;
};

}  // namespace tarn
