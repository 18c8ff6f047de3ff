#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/physics/collider.h"

namespace tarn {

struct RayHit {
    Ref<Collider> collider;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
};

// The nearest 3D collider, solid or trigger, that the ray enters, among objects on the layers whose bits are
// set. Colliders count where their transforms are now. Main thread only.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                              std::uint32_t layerMask = ~0u);

}  // namespace tarn
