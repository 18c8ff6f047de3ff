#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace tarn {

// A ribbon through points that faces the camera. Texture u runs along it and v across it.
class LineRenderer final : public Renderer {
public:
    Bounds WorldBounds() override;

    std::vector<Vector3> points;
    bool worldSpace = true;  // or else the points are in the object's space
    bool loop = false;
    float startWidth = 1, endWidth = 1;  // in world units
    Color startColor = Colors::kWhite, endColor = Colors::kWhite;

private:
    void FillDraw(const Camera& camera, Draw& draw) override;
    Vector3 WorldPoint(size_t index) const;

    Mesh mesh_;
};

}  // namespace tarn
