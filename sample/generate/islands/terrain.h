#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

// A round rise of the sea bed. Where several meet they blend.
struct Hill {
    glm::vec2 center;
    float radius;  // at the water line
    float height;
};

// The land and the sea bed around the origin. The sea's surface is at height 0.
struct Terrain {
    static constexpr float kFloor = -8;  // deeper than the eye can see
    static constexpr float kReach = 60;  // from the origin, along x and z

    // Throws for a shape that there is not.
    static Terrain Named(std::string_view shape);

    float HeightAt(glm::vec2 place) const;

    std::vector<Hill> hills;
    float seed = 0;
    std::vector<glm::vec2> villages, lighthouses;
};

// From 0 to 1, with about one feature per unit.
float Noise(glm::vec2 place);
