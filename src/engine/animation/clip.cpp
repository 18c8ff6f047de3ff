/*
 * Evaluates a track by searching for the first key later than the given time and interpolating
 * from the key before it.
 */
#include "engine/animation/clip.h"

#include "engine/base/error.h"

namespace tarn {
namespace {

Vector4 ValueOf(const std::vector<float>& key) {
    Vector4 value(0);
    // A key {0.5, 3, 4} gives (3, 4, 0, 0).
    for (int i = 0; i < 4 && i + 1 < std::ssize(key); ++i) value[i] = key[i + 1];
    return value;
}

float TimeOf(const std::vector<float>& key) {
    return At(key, 0, "A clip's key");
}

}  // namespace

Vector4 ClipTrack::Evaluate(float time) const {
    if (keys.empty()) return Vector4(0);
    const auto next = std::ranges::find_if(keys, [&](const auto& key) { return TimeOf(key) > time; });
    if (next == keys.begin()) return ValueOf(*next);
    const auto& previous = *std::prev(next);
    if (next == keys.end()) return ValueOf(previous);

    // `next` is later than `time` and `previous` is not, so their times differ and the share is
    // well defined.
    const float share = InverseLerp(TimeOf(previous), TimeOf(*next), time);
    return Lerp(ValueOf(previous), ValueOf(*next), smooth ? glm::smoothstep(0.0f, 1.0f, share) : share);
}

}  // namespace tarn
