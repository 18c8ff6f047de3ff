#pragma once

#include "engine/scene/transform.h"

namespace tarn {

// The solvers break on lengths that are not numbers, that vanish or that are vast, so what comes from a scene
// passes through these first.
inline constexpr float kWorldExtent = 1e6f;

inline float SoundNumber(float value) {
    return std::isnan(value) ? 0 : std::clamp(value, -kWorldExtent, kWorldExtent);
}

inline float SoundLength(float value) {
    return std::max(std::abs(SoundNumber(value)), 0.01f);
}

inline Vector3 SoundVector(Vector3 v) {
    return {SoundNumber(v.x), SoundNumber(v.y), SoundNumber(v.z)};
}

// A position and a rotation.
struct Placement {
    Vector3 position{0};
    Quaternion rotation;

    // Of a point of an object, in the world.
    static Placement Of(const Transform& transform, Vector3 localPoint = Vector3(0)) {
        const Quaternion rotation = transform.Rotation();
        return {SoundVector(transform.PointToWorld(localPoint)),
                std::isfinite(glm::length(rotation)) ? glm::normalize(rotation) : Quaternion()};
    }

    Placement Within(const Placement& frame) const {
        const Quaternion back = glm::conjugate(frame.rotation);
        return {back * (position - frame.position), back * rotation};
    }

    // Equal but for the rounding of a trip through a transform.
    bool IsNear(const Placement& other) const {
        return glm::distance(position, other.position) < 1e-3f &&
               std::abs(glm::dot(rotation, other.rotation)) > 1 - 1e-6f;
    }
};

}  // namespace tarn
