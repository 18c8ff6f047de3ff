/*
 * Runs the 3D physics with Bullet, one fixed step at a time. Components enter and leave when they
 * are enabled and disabled, and a step first brings shapes and bodies up to date with them. Bullet
 * then moves the bodies, the results go back to the transforms, and the probes are placed again
 * and searched for touches, which the ledger reports. Rays are tested against the same probes, one
 * by one, and can be cast between steps.
 */
#include <map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/base/time.h"
#include "engine/physics/bullet_shape.h"
#include "engine/physics/contact_ledger.h"
#include "engine/physics/placement.h"
#include "engine/physics/ray_cast.h"

namespace tarn {
namespace {

// Bullet also keeps contact points of shapes that are near but apart. A gap of up to this much
// still counts as a touch.
constexpr float kTouchingGap = 0.01f;

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

btTransform ToBullet(const Placement& place) {
    const Quaternion& q = place.rotation;
    // Bullet's quaternion takes w last; the engine's, in MoveObject, takes it first.
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(place.position));
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// One collider. Its probe finds touches and rays; a solid that no body carries is also a wall to bodies.
struct Piece {
    // What the ledger is given. Step sets its body and velocity; Add sets only the collider.
    ContactLedger<Collider, PhysicsBody, Vector3>::Side side;
    ColliderForm form;
    Vector3 scale{0};
    Placement place;
    // The transform's version at the last Refresh; an equal one means that it need not be read
    // again.
    std::uint32_t version = 0;
    // Whether a body carried it when the shape was made. This decides between a hull and a
    // triangle mesh, and whether there is a wall.
    bool carried = false;
    std::shared_ptr<btCollisionShape> shape;
    btCollisionObject probe, wall;
};

struct Part {
    std::shared_ptr<btCollisionShape> shape;
    Placement place;  // within the body

    // Places are compared loosely, so that rounding does not rebuild the body at each step. Shapes
    // are compared by pointer: one that has been made anew always forces a rebuild.
    bool operator==(const Part& other) const { return shape == other.shape && place.IsNear(other.place); }
};

// One body, made of the solids that it carries. It turns about its object's origin.
struct Mover {
    Ref<PhysicsBody> body;
    BodyForm form;
    // Bullet's compound shape only points at its children, so these shared pointers keep them
    // alive, even after a piece has moved on to a new shape.
    std::vector<Part> parts;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> rigid;
};

// The 3D simulation. Bodies move in one Bullet world; a second holds a probe for each collider, so that
// triggers, solids and rays are all judged alike.
class PhysicsWorld {
public:
    PhysicsWorld() { Service<FrameLoop>().Add(FramePhase::Physics, {this, &PhysicsWorld::Step}); }

    // The shape is left empty until the first Refresh, which builds it and puts the piece into the
    // Bullet worlds.
    void Add(Collider& collider) { pieces_[collider.GetInstanceId()].side.collider = collider; }
    void Add(PhysicsBody& body) { movers_[body.GetInstanceId()].body = body; }

    void Remove(const Collider& collider) {
        // The node keeps the piece alive and at the same address until Bullet has let go of it.
        if (const auto node = pieces_.extract(collider.GetInstanceId())) Withdraw(node.mapped());
    }

    void Remove(const PhysicsBody& body) {
        const auto node = movers_.extract(body.GetInstanceId());
        // A body that is removed before its first step has no rigid body yet.
        if (node && node.mapped().rigid) dynamics_.removeRigidBody(node.mapped().rigid.get());
    }

    std::optional<RayHit> Cast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
        std::optional<RayHit> nearest;
        const Vector3 origin = SoundVector(ray.origin), direction = Normalized(SoundVector(ray.direction));
        for (auto& [id, piece] : pieces_) {
            // The shift comes before the `&`: a mask of 5 lets layers 0 and 2 through and stops
            // layer 1.
            if (!(layerMask >> piece.side.collider->Owner().Layer() & 1)) continue;
            // Lets a ray see a transform or form that was edited since the last step.
            Refresh(piece);
            // Each hit shortens the ray for the pieces that follow, so a later hit can only be
            // nearer.
            const auto hit = CastAt(piece, {origin, direction}, nearest ? nearest->distance : maxDistance);
            if (hit) nearest = hit;
        }
        return nearest;
    }

private:
    // Only the stretch of the ray near the piece is tested, since Bullet's precision is relative to its
    // length.
    static std::optional<RayHit> CastAt(Piece& piece, const Ray& ray, float maxDistance) {
        btVector3 center;
        float radius;
        piece.shape->getBoundingSphere(center, radius);
        const Vector3 middle = FromBullet(piece.probe.getWorldTransform() * center);
        // How far along the ray it comes closest to the middle of the bounding sphere; negative
        // when that is behind the origin.
        const float along = glm::dot(middle - ray.origin, ray.direction);
        // The spare 1 at both ends keeps the surface inside the stretch. A ball of radius 0.5
        // whose middle is 10 ahead is tested from 8.5 to 11.5.
        const float start = std::max(along - radius - 1, 0.0f),
                    end = std::min(along + radius + 1, maxDistance);
        // Gives up when the piece is behind the origin or beyond the limit, or when the ray passes
        // outside its bounding sphere.
        if (!(start < end) || glm::distance(ray.At(along), middle) > radius) return {};

        const btVector3 from = ToBullet(ray.At(start)), to = ToBullet(ray.At(end));
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        // Convex shapes are then tested by Bullet's GJK cast instead of its default sub-simplex
        // one.
        result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        const btQuaternion& straight = btQuaternion::getIdentity();
        btCollisionWorld::rayTestSingle(btTransform(straight, from), btTransform(straight, to), &piece.probe,
                                        piece.shape.get(), piece.probe.getWorldTransform(), result);
        // The fraction is of the short stretch, not of the whole ray: a third of the way from 8.5
        // to 11.5 is 9.5.
        const float distance = Lerp(start, end, result.m_closestHitFraction);
        if (!result.hasHit() || distance <= 0) return {};
        return RayHit{piece.side.collider, ray.At(distance), FromBullet(result.m_hitNormalWorld), distance};
    }

    void Step() {
        // Without bodies nothing can touch, so the simulation is skipped. The ledger still
        // reports, so that touches of a body now gone come to their end.
        if (!movers_.empty()) {
            std::map<const PhysicsBody*, std::vector<Part>> parts;
            for (auto& [id, piece] : pieces_) {
                // Must come before Refresh, which reads the side's body to choose the kind of
                // shape.
                const Ref<PhysicsBody> body = piece.side.body = CarrierOf<PhysicsBody>(*piece.side.collider);
                // Taken before the simulation changes it, as a contact's relative velocity
                // requires.
                piece.side.velocity = body ? body->velocity : Vector3(0);
                Refresh(piece);
                // A trigger is no part of the body's shape; its probe alone finds what is inside
                // it.
                if (!body || piece.form.isTrigger) continue;
                parts[body.Get()].push_back(
                    {piece.shape, piece.place.Within(Placement::Of(body->GetTransform()))});
            }
            // A body without solids gets an empty list here and still moves.
            for (auto& [id, mover] : movers_) Prepare(mover, parts[mover.body.Get()]);
            // With 0 substeps Bullet takes one step of exactly this length, and neither saves up
            // time nor interpolates.
            dynamics_.stepSimulation(Time::kFixedDelta, 0);
            for (auto& [id, mover] : movers_) MoveObject(mover);
            // The bodies have just moved their colliders, and the probes must follow before
            // touches are looked for.
            for (auto& [id, piece] : pieces_) Refresh(piece);
            NoteTouches();
        }
        ledger_.Report();
    }

    void Refresh(Piece& piece) {
        const ColliderForm& form = *piece.side.collider;
        const Transform& transform = piece.side.collider->GetTransform();
        // Only Step looks for the carrier, so a ray cast between steps goes by the one found last.
        const bool carried = static_cast<bool>(piece.side.body);
        const bool sameForm = piece.shape && form == piece.form && carried == piece.carried;
        if (sameForm && transform.Version() == piece.version) return;

        piece.version = transform.Version();
        piece.place = Placement::Of(transform, form.center);
        piece.probe.setWorldTransform(ToBullet(piece.place));
        piece.wall.setWorldTransform(ToBullet(piece.place));
        const Vector3 scale = SoundVector(transform.WorldScale());
        // A piece that has only moved keeps its shape and its place in the Bullet worlds. The
        // scale is compared with the one last built, so slow changes add up until they count.
        if (sameForm && glm::distance(scale, piece.scale) < 1e-4f) return;

        // Built before anything is withdrawn: if this throws, the piece stays enrolled with its
        // old shape.
        auto shape = MakeBulletShape(form, scale, carried);
        Withdraw(piece);
        piece.shape = std::move(shape);
        piece.form = form;
        piece.scale = scale;
        piece.carried = carried;
        Enrol(piece);
    }

    void Enrol(Piece& piece) {
        // Bullet pairs two objects only if each one's mask accepts the other's group. Still pieces
        // leave their own group out of the mask, so they never meet each other.
        constexpr int kAll = btBroadphaseProxy::AllFilter, kStill = btBroadphaseProxy::StaticFilter;
        // NoteTouches gets from a manifold back to its piece through this pointer. It stays good
        // because a map never moves its elements.
        piece.probe.setUserPointer(&piece);
        piece.probe.setCollisionShape(piece.shape.get());
        // A new collision object is flagged static in Bullet; this clears the flag.
        piece.probe.setCollisionFlags(0);
        probes_.addCollisionObject(&piece.probe, piece.carried ? btBroadphaseProxy::DefaultFilter : kStill,
                                   piece.carried ? kAll : kAll ^ kStill);
        // A carried solid meets other bodies through its body's compound shape, and a trigger
        // stops nothing, so neither needs a wall.
        if (piece.carried || piece.form.isTrigger) return;
        piece.wall.setCollisionShape(piece.shape.get());
        dynamics_.addCollisionObject(&piece.wall, kStill, kAll ^ kStill);
    }

    void Withdraw(Piece& piece) {
        // An object has a handle only while it is in a world, so one that was never added is
        // passed over.
        if (piece.probe.getBroadphaseHandle()) probes_.removeCollisionObject(&piece.probe);
        if (piece.wall.getBroadphaseHandle()) dynamics_.removeCollisionObject(&piece.wall);
    }

    void Prepare(Mover& mover, const std::vector<Part>& parts) {
        const PhysicsBody& body = *mover.body;
        // Velocity is not part of the form, so changing it does not cause a rebuild.
        if (!mover.rigid || body != mover.form || parts != mover.parts) Rebuild(mover, parts);
        const btTransform place = ToBullet(Placement::Of(body.GetTransform()));
        // Bullet works out a kinematic body's velocity from the change in this transform since the
        // last step, and pushes others accordingly.
        if (body.isKinematic) return mover.rigid->setWorldTransform(place);
        mover.rigid->setCenterOfMassTransform(place);
        // The component's velocity rules at each step. The spin stays with the rigid body, as
        // PhysicsBody has no field for it.
        mover.rigid->setLinearVelocity(ToBullet(SoundVector(body.velocity)));
    }

    void Rebuild(Mover& mover, const std::vector<Part>& parts) {
        // Read before the old rigid body goes, so that an edit in mid-turn does not stop the
        // turning.
        const btVector3 none(0, 0, 0), spin = mover.rigid ? mover.rigid->getAngularVelocity() : none;
        if (mover.rigid) dynamics_.removeRigidBody(mover.rigid.get());
        const BodyForm& form = mover.form = *mover.body;
        mover.shape = std::make_unique<btCompoundShape>();
        mover.parts = parts;
        for (const Part& part : parts) mover.shape->addChildShape(ToBullet(part.place), part.shape.get());

        const float mass = form.isKinematic ? 0 : SoundLength(form.mass);
        // Where this is false the inertia stays zero, which Bullet takes as a body that no torque
        // can turn.
        const bool turns = !form.isKinematic && !form.keepsRotation && !parts.empty();
        btVector3 inertia = none;
        if (turns) mover.shape->calculateLocalInertia(mass, inertia);
        mover.rigid = std::make_unique<btRigidBody>(mass, nullptr, mover.shape.get(), inertia);
        btRigidBody& rigid = *mover.rigid;
        // A mass of zero makes Bullet flag the body as static; setting the flags outright replaces
        // that.
        if (form.isKinematic) rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setCenterOfMassTransform(ToBullet(Placement::Of(mover.body->GetTransform())));
        rigid.setAngularVelocity(turns ? spin : none);
        dynamics_.addRigidBody(&rigid);
        // Adding a body to the world gives it the world's gravity, so its own must be set
        // afterwards. A scale of 0.5 gives -4.905 along y.
        rigid.setGravity(ToBullet(kGravity * SoundNumber(form.gravityScale)));
        // A sleeping body would not respond to edits of its transform or velocity.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    }

    static void MoveObject(const Mover& mover) {
        if (mover.form.isKinematic) return;
        const btTransform& place = mover.rigid->getWorldTransform();
        const btQuaternion q = place.getRotation();
        mover.body->GetTransform().SetPosition(FromBullet(place.getOrigin()));
        mover.body->GetTransform().SetRotation(Quaternion(q.w(), q.x(), q.y(), q.z()));
        mover.body->velocity = FromBullet(mover.rigid->getLinearVelocity());
    }

    void NoteTouches() {
        probes_.performDiscreteCollisionDetection();
        for (int i = 0; i < probeDispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *probeDispatcher_.getManifoldByIndexInternal(i);
            for (int k = 0; k < manifold.getNumContacts(); ++k) {
                const btManifoldPoint& point = manifold.getContactPoint(k);
                if (point.getDistance() > kTouchingGap) continue;
                // Bullet's normal points from its second body to its first, which is the order
                // that Note expects. A pair with several points is noted for each, and the ledger
                // keeps the first.
                ledger_.Note(static_cast<Piece*>(manifold.getBody0()->getUserPointer())->side,
                             static_cast<Piece*>(manifold.getBody1()->getUserPointer())->side,
                             FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB));
            }
        }
    }

    // By instance id. They come first, because Bullet's worlds touch their members when they end.
    std::map<int, Piece> pieces_;
    std::map<int, Mover> movers_;
    ContactLedger<Collider, PhysicsBody, Vector3> ledger_;

    // Each of these is given pointers to ones above it, so the order of declaration matters.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher probeDispatcher_{&configuration_}, dispatcher_{&configuration_};
    btDbvtBroadphase probeBroadphase_, broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btCollisionWorld probes_{&probeDispatcher_, &probeBroadphase_, &configuration_};
    btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace

void Collider::OnEnable() {
    Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Service<PhysicsWorld>().Remove(*this);
}

void PhysicsBody::OnEnable() {
    Service<PhysicsWorld>().Add(*this);
}

void PhysicsBody::OnDisable() {
    Service<PhysicsWorld>().Remove(*this);
}

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return Service<PhysicsWorld>().Cast(ray, maxDistance, layerMask);
}

}  // namespace tarn
