#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tarn {

inline constexpr Vector3 kGravity{0, -9.81f, 0};

// What a body is. An edit takes effect at the next fixed step.
struct BodyForm {
    float mass = 1;
    float gravityScale = 1;
    // Only its transform moves it; it still pushes other bodies and sets off triggers.
    bool isKinematic = false;
    bool keepsRotation = false;

    bool operator==(const BodyForm&) const = default;
};

// Lets the fixed step move its object, with the colliders on and below it. Setting the transform puts the
// body there.
class PhysicsBody final : public Component, public BodyForm {
public:
    Vector3 velocity{0};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The same in the x-y plane.
class PhysicsBody2D final : public Component, public BodyForm {
public:
    Vector2 velocity{0};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarn
