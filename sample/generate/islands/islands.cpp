// sample-islands SHAPE MESH_FILE BED_FILE: an island to look at, and its sea bed for the surf's rays.
#include <fstream>
#include <random>

#include <fmt/core.h>

#include "terrain.h"

namespace {

using glm::vec2;
using glm::vec3;

const vec3 kSand{0.93f, 0.85f, 0.64f}, kGrass{0.45f, 0.64f, 0.29f}, kForest{0.2f, 0.43f, 0.24f};
const vec3 kRock{0.56f, 0.53f, 0.49f}, kWall{0.96f, 0.94f, 0.88f}, kRoof{0.78f, 0.33f, 0.22f};

class MeshWriter {
public:
    int AddVertex(vec3 position, vec3 color) {
        vertices_ += fmt::format(",[{:.2f},{:.2f},{:.2f}]", position.x, position.y, position.z);
        colors_ += fmt::format(",[{:.2f},{:.2f},{:.2f},1]", color.r, color.g, color.b);
        return count_++;
    }

    // Clockwise.
    void AddQuad(int a, int b, int c, int d) {
        indices_ += fmt::format(",{},{},{},{},{},{}", a, b, c, a, c, d);
    }

    // A tower with flat sides that narrows from one radius to another: a tree, a wall, a roof.
    void AddTower(vec3 foot, int sides, float turn, vec2 radii, float height, vec3 color) {
        const int base = count_;
        for (int side = 0; side < sides; ++side) {
            const float angle = turn + 6.2831853f * side / sides;
            const vec3 outward(std::cos(angle), 0, std::sin(angle));
            AddVertex(foot + outward * radii[0], color);
            AddVertex(foot + outward * radii[1] + vec3(0, height, 0), color);
            const int here = base + side * 2, next = base + (side + 1) % sides * 2;
            AddQuad(here, here + 1, next + 1, next);
        }
    }

    void Save(const char* path) const {
        std::ofstream file(path);
        file << fmt::format(R"({{"type":"Mesh","vertices":[{}],"colors":[{}],"indices":[{}]}})",
                            vertices_.substr(1), colors_.substr(1), indices_.substr(1));
        if (!file.flush()) throw std::runtime_error(fmt::format("{} could not be written", path));
    }

private:
    std::string vertices_, colors_, indices_;
    int count_ = 0;
};

float Steepness(const Terrain& terrain, vec2 place) {
    const auto rise = [&](vec2 step) {
        return terrain.HeightAt(place + step) - terrain.HeightAt(place - step);
    };
    return glm::length(vec2(rise({1, 0}), rise({0, 1}))) / 2;
}

vec3 GroundColor(const Terrain& terrain, vec2 place) {
    const float height = terrain.HeightAt(place), patches = Noise(place / 5.0f + terrain.seed);
    const vec3 green = glm::mix(kGrass, kForest, patches * 0.7f);
    const vec3 soil = glm::mix(kSand, green, glm::smoothstep(0.8f, 1.4f, height));
    return glm::mix(soil, kRock, glm::smoothstep(1.3f, 1.9f, Steepness(terrain, place) * 0.7f + height / 14));
}

// A grid of the ground, no higher than `ceiling`, without the cells that lie on the floor.
void AddGround(MeshWriter& mesh, const Terrain& terrain, int cells, float ceiling) {
    const auto placeOf = [cells](glm::ivec2 node) {
        return (vec2(node) * (2.0f / cells) - 1.0f) * Terrain::kReach;
    };
    std::vector<int> made((cells + 1) * (cells + 1), -1);
    const auto vertexAt = [&](glm::ivec2 node) {
        int& index = made[node.x + node.y * (cells + 1)];
        const vec2 place = placeOf(node);
        const vec3 position(place.x, std::min(terrain.HeightAt(place), ceiling), place.y);
        return index >= 0 ? index : index = mesh.AddVertex(position, GroundColor(terrain, place));
    };

    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            const glm::ivec2 corners[] = {{x, z}, {x, z + 1}, {x + 1, z + 1}, {x + 1, z}};
            float top = Terrain::kFloor;
            for (const glm::ivec2& corner : corners) top = std::max(top, terrain.HeightAt(placeOf(corner)));
            if (top == Terrain::kFloor) continue;
            mesh.AddQuad(vertexAt(corners[0]), vertexAt(corners[1]), vertexAt(corners[2]),
                         vertexAt(corners[3]));
        }
    }
}

void AddLandmarks(MeshWriter& mesh, const Terrain& terrain) {
    std::minstd_rand generator(7);
    const auto random = [&] { return static_cast<float>(generator()) / std::minstd_rand::max(); };
    const auto scatter = [&](float reach) { return (vec2{random(), random()} * 2.0f - 1.0f) * reach; };
    const auto onGround = [&](vec2 place) { return vec3(place.x, terrain.HeightAt(place) - 0.3f, place.y); };

    for (const vec2& village : terrain.villages) {
        for (int house = 0; house < 9; ++house) {
            const vec3 foot = onGround(village + vec2(house % 3 - 1, house / 3 - 1) * 3.4f + scatter(0.9f));
            if (foot.y < 0.4f || foot.y > 4) continue;
            const float turn = random(), height = 1.5f + random();
            mesh.AddTower(foot, 4, turn, {1.3f, 1.3f}, height, kWall);
            mesh.AddTower(foot + vec3(0, height, 0), 4, turn, {1.7f, 0}, 1.2f, kRoof);
        }
    }
    for (const vec2& lighthouse : terrain.lighthouses) {
        for (int band = 0; band < 5; ++band) {
            const vec2 radii = band < 4 ? 1.5f - vec2(band, band + 1) * 0.15f : vec2(1.4f, 0);
            mesh.AddTower(onGround(lighthouse) + vec3(0, band * 2, 0), 8, 0, radii, 2,
                          band % 2 ? kWall : kRoof);
        }
    }
    for (int attempt = 0; attempt < 1400; ++attempt) {
        const vec2 place = scatter(36);
        const vec3 foot = onGround(place);
        bool isFree = foot.y > 1.1f && foot.y < 9 && Noise(place / 5.0f + terrain.seed) > 0.45f;
        for (const vec2& village : terrain.villages) isFree &= glm::distance(place, village) > 7;
        if (!isFree) continue;
        const float size = 0.9f + 0.6f * random(), shade = 0.75f + 0.45f * random();
        mesh.AddTower(foot, 5, size * 20, {size, 0}, size * 2.8f, kForest * shade);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 4) throw std::invalid_argument("Usage: sample-islands SHAPE MESH_FILE BED_FILE");
    const Terrain terrain = Terrain::Named(argv[1]);

    MeshWriter island;
    AddGround(island, terrain, 64, 1000);
    AddLandmarks(island, terrain);
    island.Save(argv[2]);

    // Cut off just under the surface, where the rays begin, so that land reads as the shallowest water.
    MeshWriter bed;
    AddGround(bed, terrain, 32, -0.1f);
    bed.Save(argv[3]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
