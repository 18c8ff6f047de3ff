#pragma once

#include <vector>

#include "engine/base/math.h"

namespace tarn {

// A Catmull-Rom curve through one or more points, addressed by the share of its length.
class SplinePath {
public:
    // The length is measured over `subdivisions` straight pieces per segment.
    SplinePath(std::vector<Vector3> points, int subdivisions);

    Vector3 At(float share) const;

private:
    // `place` is a point's index, or lies between two.
    Vector3 Evaluate(float place) const;

    std::vector<Vector3> points_;
    std::vector<float> lengths_;  // from the start to the end of each piece, after a leading 0
    float piecesPerSegment_;
};

}  // namespace tarn
