/*
 * Enters three component types in the registry under string names, each with Component as its
 * base. Fields go in as member pointers; a property goes in as a getter, with a setter beside it
 * where it can be written.
 */
#include "engine/navigation/types.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/reflect/describe.h"

namespace tarn {

void DescribeNavigationTypes(TypeRegistry& types) {
    // Both flags at once, for the fields of NavObstacle and NavAgent. The fields of NavSurface
    // pass no flags, so they get Field's default.
    constexpr MemberFlags kOpen = kStored | kBound;
    types.Describe<NavSurface, Component>("NavSurface")
        .Field("agentRadius", &NavSurface::agentRadius)
        .Field("agentHeight", &NavSurface::agentHeight)
        .Field("maxClimb", &NavSurface::maxClimb)
        .Field("maxSlope", &NavSurface::maxSlope)
        .Field("cellSize", &NavSurface::cellSize);
    types.Describe<NavObstacle, Component>("NavObstacle")
        .Field("radius", &NavObstacle::radius, kOpen)
        .Field("height", &NavObstacle::height, kOpen)
        .Field("carving", &NavObstacle::carving, kOpen);
    // The three properties take kBound without kStored. Of these, only destination has a setter.
    types.Describe<NavAgent, Component>("NavAgent")
        .Field("speed", &NavAgent::speed, kOpen)
        .Field("angularSpeed", &NavAgent::angularSpeed, kOpen)
        .Field("acceleration", &NavAgent::acceleration, kOpen)
        .Field("stoppingDistance", &NavAgent::stoppingDistance, kOpen)
        .Field("radius", &NavAgent::radius, kOpen)
        .Field("height", &NavAgent::height, kOpen)
        .Property("destination", &NavAgent::Destination, &NavAgent::SetDestination, kBound)
        .Property("isPathPending", &NavAgent::IsPathPending, kBound)
        .Property("remainingDistance", &NavAgent::RemainingDistance, kBound);
}

}  // namespace tarn
