#pragma once

#include <vector>

namespace tarn {

struct CurveKey {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;  // slopes, in value per unit of time
};

// A cubic Hermite curve through keys in order of time. Outside them it holds the nearest key's value;
// without keys it is 0.
struct Curve {
    std::vector<CurveKey> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
};

}  // namespace tarn
