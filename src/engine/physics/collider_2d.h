#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tarn {

enum class ColliderShape2D { Box, Circle };

// What a 2D collider is, in its object's own space.
struct ColliderForm2D {
    ColliderShape2D shape = ColliderShape2D::Box;
    Vector2 center{0};
    Vector2 size{1};      // Box
    float radius = 0.5f;  // Circle
    bool isTrigger = false;

    bool operator==(const ColliderForm2D&) const = default;
};

// A solid or a trigger in the x-y plane. It moves with the nearest PhysicsBody2D on or above its object, and
// never meets a 3D collider or a ray. Its form may be edited at any time.
class Collider2D final : public Component, public ColliderForm2D {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarn
