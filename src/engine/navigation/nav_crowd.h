#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/navigation/nav_agent.h"

class dtCrowd;

namespace tarn {

class NavTiles;

// Steers agents over one navigation mesh, which must outlive it.
class NavCrowd {
public:
    explicit NavCrowd(NavTiles& tiles);
    ~NavCrowd();

    // Moves these agents on. One that is too far from the mesh stands still, without a path.
    void Step(const std::vector<Ref<NavAgent>>& agents, float seconds);
    void Remove(const NavAgent& agent);

private:
    struct Member {
        int slot;
        Vector3 position;  // where its transform was left
        float lift;        // of its transform above the mesh, which is only as exact as its cells
    };

    std::optional<Member> Admit(NavAgent& agent);
    void Steer(NavAgent& agent, const Member& member);
    void Follow(NavAgent& agent, Member& member, float seconds);

    Bounds bounds_;
    std::unique_ptr<dtCrowd> crowd_;
    std::map<const NavAgent*, Member> members_;
};

}  // namespace tarn
