/*
 * Finds the two keys around a time and blends their values and slopes.
 */
#include "engine/base/curve.h"

#include <algorithm>

namespace tarn {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // With both tangents equal to this slope, the cubic becomes a straight line.
    const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than the time. With keys in order, from.time <= time < to.time,
    // so the span below is above 0 even where two keys share a time.
    const auto next = std::ranges::find_if(keys, [time](const CurveKey& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;

    const CurveKey &from = next[-1], &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span, u = 1 - t;
    // For Linear(0, 0, 2, 10) at 0.5, t is 0.25 and the slope 5: 0.5625 * 2.5 + 0.0625 * 17.5 =
    // 2.5.
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((1 + 2 * u) * to.value - u * span * to.inTangent);
}

}  // namespace tarn
