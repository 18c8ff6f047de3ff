/*
 * Collects the enabled surface, obstacles and agents in one NavWorld service and moves them on
 * once a frame. Enabling a surface only makes a bake due; the next Step bakes the tiles, creates
 * the crowd, brings the holes up to date and then lets the agents walk. Obstacles and agents may
 * come before a surface and wait for it.
 */
#include <map>

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/base/time.h"
#include "engine/navigation/nav_crowd.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_tiles.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

namespace tarn {
namespace {

// A hole is cut again only when its obstacle has moved this far.
constexpr float kCarveStep = 0.1f;

// The enabled surface, obstacles and agents. They take effect together, once a frame, holes first.
class NavWorld {
public:
    NavWorld() { Service<FrameLoop>().Add(FramePhase::Animation, {this, &NavWorld::Step}); }

    void Add(NavSurface& surface) { SetSurface(surface); }
    void Add(NavObstacle& obstacle) { holes_[obstacle.GetInstanceId()].obstacle = obstacle; }
    void Add(NavAgent& agent) { agents_.emplace_back(agent); }

    void Remove(const NavSurface& surface) {
        // A surface that another has already replaced leaves without effect.
        if (surface_ == &surface) SetSurface({});
    }

    void Remove(const NavObstacle& obstacle) {
        const auto node = holes_.extract(obstacle.GetInstanceId());
        if (node) Fill(node.mapped());
    }

    void Remove(const NavAgent& agent) {
        // Sweeps out references that have gone empty as well.
        std::erase_if(agents_, [&](const Ref<NavAgent>& known) { return !known || known == &agent; });
        if (crowd_) crowd_->Remove(agent);
    }

private:
    struct Hole {
        Ref<NavObstacle> obstacle;
        // 0 while nothing is cut. It belongs to the present tiles_, so it is nonzero only while
        // they exist.
        std::uint32_t number = 0;
        Vector3 foot{0};
        Vector2 size{0};
    };

    void SetSurface(Ref<NavSurface> surface) {
        // The crowd works on the mesh inside tiles_, so it goes first. The order of the members
        // gives the same order on destruction.
        crowd_.reset();
        tiles_.reset();
        // The numbers belonged to the old tiles. At 0, Refresh cuts each carving obstacle anew and
        // Fill never passes on an outdated number.
        for (auto& [id, hole] : holes_) hole.number = 0;
        surface_ = surface;
        bakeDue_ = static_cast<bool>(surface);
    }

    void Step() {
        // Cleared before Bake, so that a bake that throws is not tried again every frame; crowd_
        // then stays empty and Step does nothing.
        if (std::exchange(bakeDue_, false)) Bake();
        if (!crowd_) return;
        for (auto& [id, hole] : holes_) Refresh(hole);
        crowd_->Step(agents_, Time::Delta());
    }

    void Bake() {
        MeshData ground;
        for (const Ref<MeshRenderer>& part : surface_->GetComponentsBelow<MeshRenderer>()) {
            // NavTiles wants world space, so each part is appended through its own transform.
            if (part->mesh) ground.Append(part->mesh->Data(), part->GetTransform().LocalToWorld());
        }
        tiles_ = std::make_unique<NavTiles>(ground, *surface_);
        crowd_ = std::make_unique<NavCrowd>(*tiles_);
    }

    void Refresh(Hole& hole) {
        const NavObstacle& obstacle = *hole.obstacle;
        const Vector3 foot = obstacle.GetTransform().Position();
        const Vector2 size(obstacle.radius, obstacle.height);
        // Measured from where the hole was cut, not from the last frame, so slow drift adds up: at
        // 0.04 a frame it is cut again in the third, at 0.12. A change of size counts at once.
        if (!obstacle.carving || size != hole.size || glm::distance(foot, hole.foot) > kCarveStep) Fill(hole);
        // When Carve gives 0, as for an obstacle far from the ground, it is tried again in the
        // next frame.
        if (obstacle.carving && !hole.number)
            hole = {hole.obstacle, tiles_->Carve(foot, size.x, size.y), foot, size};
    }

    void Fill(Hole& hole) {
        // The number is zeroed as it is handed over, so a hole is filled only once.
        if (hole.number) tiles_->Fill(std::exchange(hole.number, 0));
    }

    Ref<NavSurface> surface_;
    bool bakeDue_ = false;
    std::map<int, Hole> holes_;  // by the obstacle's instance id
    std::vector<Ref<NavAgent>> agents_;
    std::unique_ptr<NavTiles> tiles_;
    std::unique_ptr<NavCrowd> crowd_;
};

}  // namespace

void NavSurface::OnEnable() {
    Service<NavWorld>().Add(*this);
}

void NavSurface::OnDisable() {
    Service<NavWorld>().Remove(*this);
}

void NavObstacle::OnEnable() {
    Service<NavWorld>().Add(*this);
}

void NavObstacle::OnDisable() {
    Service<NavWorld>().Remove(*this);
}

void NavAgent::OnEnable() {
    Service<NavWorld>().Add(*this);
}

void NavAgent::OnDisable() {
    // Leaves the crowd first, then clears what the crowd wrote, so nothing old shows while
    // disabled or after enabling again.
    Service<NavWorld>().Remove(*this);
    destination_.reset();
    corners_.clear();
    velocity_ = Vector3(0);
    pending_ = requestDue_ = false;
}

}  // namespace tarn
