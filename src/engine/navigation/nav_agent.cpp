/*
 * Keeps an agent's wishes and answers questions about its path; the path itself is filled in by
 * NavCrowd.
 */
#include "engine/navigation/nav_agent.h"

#include <limits>

#include "engine/scene/transform.h"

namespace tarn {

float PathLength(std::span<const Vector3> corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

void NavAgent::SetDestination(Vector3 destination) {
    if (!IsRunning()) return;
    destination_ = destination;
    // requestDue_ is spent once the crowd has been asked; pending_ lasts until the path is found
    // or has failed.
    pending_ = requestDue_ = true;
}

Vector3 NavAgent::Destination() const {
    return destination_.value_or(GetTransform().Position());
}

float NavAgent::RemainingDistance() const {
    if (!destination_) return 0;
    return corners_.empty() ? std::numeric_limits<float>::infinity() : PathLength(corners_);
}

}  // namespace tarn
