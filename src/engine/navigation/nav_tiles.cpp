/*
 * Bakes triangles into a tiled Detour mesh and keeps the layers of each tile in a tile cache. The
 * constructor lays a grid over the ground and BakeTile turns each cell of it into cached layers
 * and mesh tiles. Carve and Fill change the cache's obstacles and then call Rebuild, which makes
 * the touched tiles again from those layers, without the ground's triangles. When they return,
 * navMesh_ is up to date.
 */
#include "engine/navigation/nav_tiles.h"

#include <cstring>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/base/error.h"
#include "engine/render/mesh.h"

namespace tarn {
namespace {

// 4096 tiles of 4 layers need 14 bits and 256 polygons need 8. In a 32-bit polygon reference that
// leaves 10 bits for the salt, the least that dtNavMesh accepts, so doubling one of these makes
// init fail on the largest grids.
constexpr int kTileCells = 32, kLayersPerTile = 4, kMaxTiles = 4096;
constexpr int kPolygonsPerTile = 256, kMaxHoles = 1024;
constexpr float kCellHeight = 0.1f, kOutlineError = 1.1f;

// What the tile cache leaves to its user. Layers are small, so they are kept as they are.
struct CacheHooks final : dtTileCacheAlloc, dtTileCacheCompressor, dtTileCacheMeshProcess {
    // Data is copied unchanged, so the largest result is as long as the input.
    int maxCompressedSize(int size) override { return size; }
    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int room,
                      int* written) override {
        if (size > room) return DT_FAILURE;
        std::memcpy(to, from, size);
        *written = size;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room,
                        int* written) override {
        return compress(from, size, to, room, written);
    }
    void process(dtNavMeshCreateParams* tile, unsigned char*, unsigned short* flags) override {
        // Detour's query filter passes only polygons that share a flag with it; with flags of 0 no
        // path would be found.
        std::fill_n(flags, tile->polyCount, 1);
    }
} hooks;

void Check(bool succeeded) {
    if (!succeeded) throw Error("The navigation mesh could not be built");
}

// Detour's tile grid is flat: its y is the world's z, and miny and maxy count cells along z.
dtTileCacheLayerHeader HeaderOf(const rcHeightfieldLayer& layer, int x, int z, int index) {
    dtTileCacheLayerHeader header{DT_TILECACHE_MAGIC, DT_TILECACHE_VERSION, x, z, index};
    rcVcopy(header.bmin, layer.bmin);
    rcVcopy(header.bmax, layer.bmax);
    header.hmin = layer.hmin;
    header.hmax = layer.hmax;
    header.width = layer.width;
    header.height = layer.height;
    header.minx = layer.minx;
    header.maxx = layer.maxx;
    header.miny = layer.miny;
    header.maxy = layer.maxy;
    return header;
}

}  // namespace

NavTiles::NavTiles(const MeshData& ground, const NavSettings& settings)
    : settings_(settings), navMesh_(std::make_unique<dtNavMesh>()), cache_(std::make_unique<dtTileCache>()) {
    ground.Validate();
    if (ground.indices.empty()) throw Error("A navigation surface has no mesh");
    // Starts at a real vertex, so that the world's origin is not enclosed by mistake.
    bounds_ = {ground.vertices[0], ground.vertices[0]};
    for (const Vector3& vertex : ground.vertices) bounds_.Enclose(vertex);
    // Gives even perfectly flat ground a box with some height.
    bounds_.max.y += 1;

    const float tileSize = kTileCells * settings.cellSize;
    // With cells of 0.15 a tile is 4.8 wide, so ground 50 wide takes 11 columns.
    const int columns = CeilToInt(bounds_.Size().x / tileSize), rows = CeilToInt(bounds_.Size().z / tileSize);
    // Dividing kMaxTiles avoids an overflow in columns * rows, and the test for rows below 1 must
    // come first to keep the divisor from being 0. The negated comparison also turns away a NaN
    // radius.
    if (columns < 1 || rows < 1 || columns > kMaxTiles / rows || !(settings.agentRadius >= 0) ||
        settings.agentRadius > tileSize) {
        throw Error("A cell size of {} does not suit this navigation surface", settings.cellSize);
    }

    const Vector3 origin = bounds_.min;
    const int layers = columns * rows * kLayersPerTile;
    const dtNavMeshParams mesh{{origin.x, origin.y, origin.z}, tileSize, tileSize, layers, kPolygonsPerTile};
    const dtTileCacheParams cache{.orig = {origin.x, origin.y, origin.z},
                                  .cs = settings.cellSize,
                                  .ch = kCellHeight,
                                  .width = kTileCells,
                                  .height = kTileCells,
                                  .walkableHeight = settings.agentHeight,
                                  .walkableRadius = settings.agentRadius,
                                  .walkableClimb = settings.maxClimb,
                                  .maxSimplificationError = kOutlineError,
                                  .maxTiles = layers,
                                  .maxObstacles = kMaxHoles};
    Check(dtStatusSucceed(navMesh_->init(&mesh)) &&
          dtStatusSucceed(cache_->init(&cache, &hooks, &hooks, &hooks)));
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) BakeTile(ground, x, z);
    }
}

NavTiles::~NavTiles() = default;

void NavTiles::BakeTile(const MeshData& ground, int x, int z) {
    const float cell = settings_.cellSize;
    // Recast counts in cells. The default settings give a radius of 3, a height of 20 and a climb
    // of 3, and below that a border of 6 and 44 cells a side.
    const int radius = CeilToInt(settings_.agentRadius / cell);
    const int height = CeilToInt(settings_.agentHeight / kCellHeight);
    const int climb = RoundToInt(settings_.maxClimb / kCellHeight);
    // The tile sees a border of its neighbours, so that their edges agree.
    const int border = radius + 3, cells = kTileCells + 2 * border;
    // With those numbers tile 1 begins at cell 32 but is sampled from cell 26 on.
    const Vector3 low = bounds_.min + Vector3(x * kTileCells - border, 0, z * kTileCells - border) * cell;
    const Vector3 high(low.x + cells * cell, bounds_.max.y, low.z + cells * cell);

    const float* vertices = &ground.vertices[0].x;
    const int vertexCount = std::ssize(ground.vertices), triangleCount = std::ssize(ground.indices) / 3;
    // Starts as zeros, which means not walkable; the next call marks only triangles that are flat
    // enough.
    std::vector<unsigned char> areas(triangleCount);
    rcContext context(false);
    rcHeightfield solid;
    rcMarkWalkableTriangles(&context, settings_.maxSlope, vertices, vertexCount, ground.indices.data(),
                            triangleCount, areas.data());
    Check(rcCreateHeightfield(&context, solid, cells, cells, &low.x, &high.x, cell, kCellHeight) &&
          rcRasterizeTriangles(&context, vertices, vertexCount, ground.indices.data(), areas.data(),
                               triangleCount, solid, climb));
    // The filters need the solid spans, so they run before the compact field is built: first spans
    // at a ledge, then those with too little headroom.
    rcFilterLedgeSpans(&context, height, climb, solid);
    rcFilterWalkableLowHeightSpans(&context, height, solid);

    rcCompactHeightfield open;
    rcHeightfieldLayerSet layers;
    Check(rcBuildCompactHeightfield(&context, height, climb, solid, open) &&
          rcErodeWalkableArea(&context, radius, open) &&
          rcBuildHeightfieldLayers(&context, open, border, height, layers));
    // Further layers are left out, as the mesh and the cache were sized for kLayersPerTile.
    for (int i = 0; i < std::min(layers.nlayers, kLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = layers.layers[i];
        dtTileCacheLayerHeader header = HeaderOf(layer, x, z, i);
        unsigned char* data = nullptr;
        int size = 0;
        // The flag hands the data over to the cache, which frees it.
        Check(dtStatusSucceed(dtBuildTileCacheLayer(&hooks, &header, layer.heights, layer.areas, layer.cons,
                                                    &data, &size)) &&
              dtStatusSucceed(cache_->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)));
    }
    // Builds the layers of this position together, so it has to follow the loop that adds them.
    Check(dtStatusSucceed(cache_->buildNavMeshTilesAt(x, z, navMesh_.get())));
}

std::uint32_t NavTiles::Carve(Vector3 foot, float radius, float height) {
    // The cache walks every tile position within reach, also those far beyond the ground.
    const float reach = std::min(radius + settings_.agentRadius, 2 * glm::distance(bounds_.min, bounds_.max));
    // Written so that NaN fails as well; an infinite height is caught by isfinite.
    if (!(reach > 0) || !std::isfinite(reach + height)) return 0;
    // Clamping gives the nearest point of the ground's box, so this drops cylinders too far away
    // to touch it.
    if (!(glm::distance(foot, glm::clamp(foot, bounds_.min, bounds_.max)) < reach + height)) return 0;
    // Extends the cylinder downwards only. With a climb of 0.3, a foot at 1 and a height of 2
    // become 0.7 to 3, which also reaches ground slightly below the foot.
    foot.y -= settings_.maxClimb;
    dtObstacleRef hole = 0;
    // The hole stays 0 when the cache refuses, for instance with kMaxHoles in use.
    cache_->addObstacle(&foot.x, reach, height + settings_.maxClimb, &hole);
    Rebuild();
    return hole;
}

// Takes a number that Carve of this same object gave, other than 0.
void NavTiles::Fill(std::uint32_t hole) {
    cache_->removeObstacle(hole);
    Rebuild();
}

void NavTiles::Rebuild() {
    // One update rebuilds at most one tile, so it is repeated until nothing is left. This also
    // empties the cache's short request queue before the next Carve or Fill.
    for (bool done = false; !done;) cache_->update(0, navMesh_.get(), &done);
}

}  // namespace tarn
