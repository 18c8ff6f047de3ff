/*
 * Runs a Detour crowd and carries its results back to the agents. In each Step, Admit finds or
 * makes an agent's slot, Steer hands over its parameters and a due destination, and after the
 * crowd's update Follow writes back position, velocity and corners. Steer judges arrival by the
 * corners that Follow left in an earlier step. members_ is keyed by address, so an agent has to be
 * removed before it goes.
 */
#include "engine/navigation/nav_crowd.h"

#include <recastnavigation/DetourCrowd.h>

#include "engine/base/error.h"
#include "engine/navigation/nav_tiles.h"
#include "engine/scene/transform.h"

namespace tarn {
namespace {

// A path with more corners is cut off at the last one that fits, and RemainingDistance then
// measures only that far.
constexpr int kMaxAgents = 256, kMaxCorners = 64;
constexpr float kMaxRadius = 1;  // also sets how far from the mesh an agent may be put down
// Lets an agent with a stoppingDistance of 0 come to rest instead of hunting for the exact point.
constexpr float kArrived = 0.02f;

Vector3 VectorAt(const float* v) {
    return {v[0], v[1], v[2]};
}

// The crowd turns its figures into grid cells, so they must be numbers of a sane size.
float Sane(float value) {
    // NaN fails the comparison and becomes 0; infinity becomes 1e4.
    return value > 0 ? std::min(value, 1e4f) : 0;
}

// When it does not move, maxSpeed and updateFlags keep their zeros, so the agent brakes but still
// takes up its room. A radius of 0.5 gives ranges of 4 and 15.
dtCrowdAgentParams ParametersOf(const NavAgent& agent, bool moves) {
    dtCrowdAgentParams parameters{};
    // The upper limit is the one given to the crowd's init.
    parameters.radius = Clamp(Sane(agent.radius), 0.01f, kMaxRadius);
    parameters.height = Sane(agent.height);
    parameters.maxAcceleration = Sane(agent.acceleration);
    parameters.collisionQueryRange = parameters.radius * 8;
    parameters.pathOptimizationRange = parameters.radius * 30;
    if (moves && agent.speed > 0) {
        parameters.maxSpeed = Sane(agent.speed);
        parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                 DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    }
    return parameters;
}

void TurnTowards(Transform& transform, Vector3 direction, float maxDegrees) {
    // Height is dropped so that slopes do not tilt the object, and a very slow agent keeps its
    // heading. At 120 degrees per second a step of 1/60 s allows 2 degrees, so a turn of 90 is
    // slerped by 2/90.
    direction.y = 0;
    if (glm::length(direction) < 0.1f) return;
    const float angle = AngleBetween(transform.Forward(), direction);
    if (angle > 0)
        transform.SetRotation(
            Slerp(transform.Rotation(), FromForward(direction), Clamp01(maxDegrees / angle)));
}

}  // namespace

NavCrowd::NavCrowd(NavTiles& tiles) : bounds_(tiles.GetBounds()), crowd_(std::make_unique<dtCrowd>()) {
    if (!crowd_->init(kMaxAgents, kMaxRadius, &tiles.GetNavMesh()))
        throw Error("The crowd could not be made");
}

NavCrowd::~NavCrowd() = default;

void NavCrowd::Remove(const NavAgent& agent) {
    if (const auto node = members_.extract(&agent)) crowd_->removeAgent(node.mapped().slot);
}

void NavCrowd::Step(const std::vector<Ref<NavAgent>>& agents, float seconds) {
    for (const Ref<NavAgent>& agent : agents) {
        if (const auto member = Admit(*agent)) {
            // Admit may have dropped the old entry, so the member is stored again before Steer
            // uses it.
            Steer(*agent, members_[agent.Get()] = *member);
        } else {
            // A refused agent keeps its destination and is tried again in the next step.
            agent->corners_.clear();
            agent->velocity_ = Vector3(0);
            agent->pending_ = false;
        }
    }
    if (members_.empty() || seconds <= 0) return;
    crowd_->update(seconds, nullptr);
    for (const Ref<NavAgent>& agent : agents) {
        const auto member = members_.find(agent.Get());
        if (member != members_.end()) Follow(*agent, member->second, seconds);
    }
}

// An agent that has been moved from outside, or has lost its footing, is put down afresh.
std::optional<NavCrowd::Member> NavCrowd::Admit(NavAgent& agent) {
    const Vector3 position = agent.GetTransform().Position();
    // Detour hands out a slot even when no polygon is near, and only the state tells whether the
    // agent stands on the mesh.
    const auto walks = [&](int slot) { return crowd_->getAgent(slot)->state == DT_CROWDAGENT_STATE_WALKING; };
    if (const auto known = members_.find(&agent); known != members_.end()) {
        const Member& member = known->second;
        // Compared with where Follow left the transform, so a larger difference means that
        // something else moved it.
        if (walks(member.slot) && glm::distance(position, member.position) < 1e-3f) return member;
        Remove(agent);
    }

    const dtCrowdAgentParams parameters = ParametersOf(agent, false);
    const int slot = crowd_->addAgent(&position.x, &parameters);
    // Negative when all kMaxAgents slots are taken.
    if (slot < 0) return {};
    if (!walks(slot)) {
        crowd_->removeAgent(slot);
        return {};
    }
    // A fresh slot knows no target, so an existing destination must be requested again.
    agent.requestDue_ = agent.destination_.has_value();
    // With the transform at height 1.0 and the mesh at 0.9 the lift is 0.1. Follow adds it back,
    // so being admitted does not make the object jump.
    return Member{slot, position, position.y - crowd_->getAgent(slot)->npos[1]};
}

void NavCrowd::Steer(NavAgent& agent, const Member& member) {
    // The distance is infinite before the first path is known, which lets the agent set off, and 0
    // without a destination.
    const bool moves = agent.RemainingDistance() > std::max(agent.stoppingDistance, kArrived);
    const dtCrowdAgentParams parameters = ParametersOf(agent, moves);
    crowd_->updateAgentParameters(member.slot, &parameters);
    if (!std::exchange(agent.requestDue_, false)) return;

    const Vector3 wanted = glm::clamp(*agent.destination_, bounds_.min, bounds_.max);
    // The first search uses the crowd's small box, the second one the size of the whole ground,
    // for destinations far from the mesh. If nothing is found, polygon stays 0 and
    // requestMoveTarget refuses it.
    for (const Vector3& reach : {VectorAt(crowd_->getQueryHalfExtents()), bounds_.Size()}) {
        dtPolyRef polygon = 0;
        Vector3 nearest;
        crowd_->getNavMeshQuery()->findNearestPoly(&wanted.x, &reach.x, crowd_->getFilter(0), &polygon,
                                                   &nearest.x);
        if (crowd_->requestMoveTarget(member.slot, polygon, &nearest.x)) return;
    }
    // Drops the former target, so the agent does not go on to an outdated place.
    crowd_->resetMoveTarget(member.slot);
}

void NavCrowd::Follow(NavAgent& agent, Member& member, float seconds) {
    const dtCrowdAgent& walker = *crowd_->getAgent(member.slot);
    Transform& transform = agent.GetTransform();
    agent.velocity_ = VectorAt(walker.vel);
    transform.SetPosition(VectorAt(walker.npos) + kUp * member.lift);
    TurnTowards(transform, agent.velocity_, agent.angularSpeed * seconds);
    // Read back rather than computed, because Admit will compare it with what Position returns.
    member.position = transform.Position();

    const int state = walker.targetState;
    const bool hasPath = state == DT_CROWDAGENT_TARGET_VALID;
    agent.pending_ = !hasPath && state != DT_CROWDAGENT_TARGET_NONE && state != DT_CROWDAGENT_TARGET_FAILED;
    if (agent.pending_) return;

    int count = 0;
    // Detour writes plain floats straight into the vector, so it needs its full size first.
    // Without a path count stays 0 and the last resize empties it.
    agent.corners_.resize(kMaxCorners);
    if (hasPath) {
        const dtPathCorridor& way = walker.corridor;
        crowd_->getNavMeshQuery()->findStraightPath(way.getPos(), way.getTarget(), way.getPath(),
                                                    way.getPathCount(), &agent.corners_[0].x, nullptr,
                                                    nullptr, &count, kMaxCorners);
    }
    agent.corners_.resize(count);
}

}  // namespace tarn
