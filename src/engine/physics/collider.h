#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tarn {

class Mesh;

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

// What a collider is, in its object's own space.
struct ColliderForm {
    ColliderShape shape = ColliderShape::Box;
    Vector3 center{0};
    Vector3 size{1};             // Box
    float radius = 0.5f;         // Sphere, Capsule
    float height = 2;            // Capsule: along y, caps included
    std::shared_ptr<Mesh> mesh;  // Mesh; on a moving body, its convex hull stands for it
    // Nothing bounces off a trigger; it only reports what is inside it.
    bool isTrigger = false;

    bool operator==(const ColliderForm&) const = default;
};

// A solid or a trigger in 3D. It moves with the nearest PhysicsBody on or above its object; without one it
// stands where its transform puts it. Its form may be edited at any time.
class Collider final : public Component, public ColliderForm {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarn
