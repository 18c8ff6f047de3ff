#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tarn {

// The sum of the straight distances from corner to corner.
float PathLength(std::span<const Vector3> corners);

// Walks its object over the NavSurface to a destination, round obstacles and other agents, and turns it the
// way it goes. Moving its transform puts it there. Disabling it forgets destination and path.
class NavAgent final : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 120;  // degrees per second
    float acceleration = 8;
    float stoppingDistance = 0;
    float radius = 0.5f, height = 2;

    // It heads for the nearest point that it can reach. Ignored while it is disabled.
    void SetDestination(Vector3 destination);
    // Its own position when it has none.
    Vector3 Destination() const;

    // From SetDestination until the path is known, later in the frame or in one of the next.
    bool IsPathPending() const { return pending_; }
    // From where it stands to the path's end; empty without a path.
    const std::vector<Vector3>& PathCorners() const { return corners_; }
    // Along the path: 0 without a destination, and infinite while there is no path to it.
    float RemainingDistance() const;
    Vector3 Velocity() const { return velocity_; }

private:
    friend class NavCrowd;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<Vector3> destination_;
    std::vector<Vector3> corners_;
    Vector3 velocity_{0};
    bool pending_ = false, requestDue_ = false;
};

}  // namespace tarn
