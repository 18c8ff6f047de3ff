/*
 * Runs the 2D physics with Box2D, where each collider is a fixture on its carrier's body or on one
 * shared ground body. A step renews the fixtures that have changed, copies mass, place and
 * velocity into the bodies, lets Box2D move them and writes the results back to the components.
 * Contacts of solids are then read from Box2D and trigger overlaps are searched for separately;
 * both go to the ledger, which reports them.
 */
#include <map>

#include <box2d/box2d.h>

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/base/time.h"
#include "engine/physics/contact_ledger.h"
#include "engine/physics/placement.h"

namespace tarn {
namespace {

// How often the solver goes over velocities and positions in each step.
constexpr int kVelocityRounds = 8, kPositionRounds = 3;

b2Vec2 ToBox2d(Vector2 v) {
    return {SoundNumber(v.x), SoundNumber(v.y)};
}

Vector2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

// About z, in radians.
float AngleOf(const Placement& place) {
    // Follows where the x axis ends up in the plane: after a quarter turn it points along y, and
    // atan2(1, 0) is half of pi.
    const Vector3 right = place.rotation * kRight;
    return std::atan2(right.y, right.x);
}

// One collider: a fixture of the body that carries it, or else of the ground.
struct Piece2D {
    ContactLedger<Collider2D, PhysicsBody2D, Vector2>::Side side;
    ColliderForm2D form;
    Vector2 scale{0};
    Placement place;    // within its body
    b2MassData mass{};  // at density 1, about its body's origin
    b2Fixture* fixture = nullptr;

    // The way back from a fixture to its piece, through the pointer that Enrol stored.
    static Piece2D& Of(b2Fixture& fixture) {
        return *reinterpret_cast<Piece2D*>(fixture.GetUserData().pointer);
    }
};

struct Mover2D {
    Ref<PhysicsBody2D> body;
    // Owned by the Box2D world; Remove destroys it.
    b2Body* rigid = nullptr;
};

struct NearbyFixtures final : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // True asks Box2D to go on with the search.
        return true;
    }

    std::vector<b2Fixture*> found;
};

// The 2D simulation.
class PhysicsWorld2D {
public:
    // The ground is made by `world_`, which must therefore be declared before it. A default
    // definition gives a static body.
    PhysicsWorld2D() : ground_(NewRigid()) {
        world_.SetAllowSleeping(false);
        Service<FrameLoop>().Add(FramePhase::Physics, {this, &PhysicsWorld2D::Step});
    }

    void Add(Collider2D& collider) { pieces_[collider.GetInstanceId()].side.collider = collider; }
    // The new body is static until the first Prepare gives it its type.
    void Add(PhysicsBody2D& body) { movers_[body.GetInstanceId()] = {body, NewRigid()}; }

    void Remove(const Collider2D& collider) {
        if (const auto node = pieces_.extract(collider.GetInstanceId())) Withdraw(node.mapped());
    }

    void Remove(const PhysicsBody2D& body) {
        const auto node = movers_.extract(body.GetInstanceId());
        if (!node) return;
        // Destroying the body would destroy its fixtures too and leave their pieces with dangling
        // pointers. Withdrawing them one by one clears those pointers, and the next Refresh puts
        // each piece on another body or the ground.
        b2Body* rigid = node.mapped().rigid;
        while (b2Fixture* fixture = rigid->GetFixtureList()) Withdraw(Piece2D::Of(*fixture));
        world_.DestroyBody(rigid);
    }

private:
    b2Body* NewRigid() {
        const b2BodyDef definition;
        return world_.CreateBody(&definition);
    }

    void Step() {
        if (!movers_.empty()) {
            // Comes before Prepare, which adds up the mass of the fixtures on each body.
            for (auto& [id, piece] : pieces_) Refresh(piece);
            for (const auto& [id, mover] : movers_) Prepare(*mover.body, *mover.rigid);
            world_.Step(Time::kFixedDelta, kVelocityRounds, kPositionRounds);
            for (const auto& [id, mover] : movers_) MoveObject(*mover.body, *mover.rigid);
            NoteContacts();
            NoteTriggers();
        }
        ledger_.Report();
    }

    void Refresh(Piece2D& piece) {
        const Collider2D& collider = *piece.side.collider;
        const Ref<PhysicsBody2D> body = piece.side.body = CarrierOf<PhysicsBody2D>(collider);
        piece.side.velocity = body ? body->velocity : Vector2(0);

        b2Body* rigid = body ? movers_.at(body->GetInstanceId()).rigid : ground_;
        Placement place = Placement::Of(collider.GetTransform(), Vector3(collider.center, 0));
        // Relative to the body, so a collider that merely travels with it keeps its fixture.
        if (body) place = place.Within(Placement::Of(body->GetTransform()));
        const Vector2 scale = glm::abs(SoundVector(collider.GetTransform().WorldScale()));
        // Comparing the fixture's body notices a new carrier. Place and scale are compared with
        // those last built, so slow changes add up until they count.
        if (piece.fixture && piece.fixture->GetBody() == rigid && collider == piece.form &&
            place.IsNear(piece.place) && glm::distance(scale, piece.scale) < 1e-4f) {
            return;
        }
        Withdraw(piece);
        piece.form = collider;
        piece.place = place;
        piece.scale = scale;
        Enrol(piece, *rigid);
    }

    static void Enrol(Piece2D& piece, b2Body& rigid) {
        const Vector2 size = piece.form.size * piece.scale;
        const b2Vec2 half(SoundLength(size.x / 2), SoundLength(size.y / 2)),
            center = ToBox2d(piece.place.position);
        b2PolygonShape box;
        box.SetAsBox(half.x, half.y, center, AngleOf(piece.place));
        // Box2D aborts over the mass of a box so far out that its corners round to one line.
        const float area = 4 * half.x * half.y;
        // The inertia is that of a box about its own centre plus that of the centre's distance
        // from the body's origin. A 2 by 2 box centred at (3, 0) has half sizes of 1 and an area
        // of 4, so it gets 4 * (2 / 3 + 9), about 38.67.
        piece.mass = {area, center, area * (half.LengthSquared() / 3 + center.LengthSquared())};
        b2CircleShape circle;
        circle.m_p = center;
        // A circle cannot be stretched, so the larger scale counts.
        circle.m_radius = SoundLength(piece.form.radius * std::max(piece.scale.x, piece.scale.y));

        b2FixtureDef definition;
        definition.shape = &box;
        if (piece.form.shape == ColliderShape2D::Circle) {
            definition.shape = &circle;
            // Replaces the box's figures, also at density 1, so that circles and boxes can be
            // added up.
            circle.ComputeMass(&piece.mass, 1);
        }
        definition.isSensor = piece.form.isTrigger;
        // The piece must not move while its fixture exists; as an element of a map it stays where
        // it is.
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&piece);
        // Box2D copies the shape, so the local ones may go. The density is left at zero, since
        // MassOf works out the mass.
        piece.fixture = rigid.CreateFixture(&definition);
    }

    static void Withdraw(Piece2D& piece) {
        // Clears the pointer as it takes it, so withdrawing twice, or before the first Enrol, does
        // nothing.
        if (b2Fixture* fixture = std::exchange(piece.fixture, nullptr))
            fixture->GetBody()->DestroyFixture(fixture);
    }

    static void Prepare(const PhysicsBody2D& body, b2Body& rigid) {
        rigid.SetType(body.isKinematic ? b2_kinematicBody : b2_dynamicBody);
        rigid.SetGravityScale(SoundNumber(body.gravityScale));
        rigid.SetFixedRotation(body.keepsRotation);
        const b2MassData mass = MassOf(body, rigid);
        // Must follow the type and the fixed rotation: Box2D ignores this for a body that is not
        // dynamic, and works the mass out anew when either of those changes.
        rigid.SetMassData(&mass);

        const Placement place = Placement::Of(body.GetTransform());
        rigid.SetTransform(ToBox2d(place.position), AngleOf(place));
        // A kinematic body is moved by its transform alone; any velocity left here would make
        // Box2D carry it off during the step.
        rigid.SetLinearVelocity(body.isKinematic ? b2Vec2(0, 0) : ToBox2d(body.velocity));
        if (body.isKinematic) rigid.SetAngularVelocity(0);
    }

    // The body's mass, spread evenly over its solids. As in 3D, it turns about its object's origin.
    static b2MassData MassOf(const PhysicsBody2D& body, b2Body& rigid) {
        float area = 0, inertia = 0;
        for (b2Fixture* fixture = rigid.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            // A trigger adds no weight.
            if (fixture->IsSensor()) continue;
            const b2MassData& part = Piece2D::Of(*fixture).mass;
            area += part.mass;
            inertia += part.I;
        }
        const float mass = SoundLength(body.mass);
        // Scales the inertia from the total area to the mass: the box above with a mass of 2 gets
        // 38.67 * 2 / 4, about 19.33. Without solids it is zero, which avoids dividing by zero and
        // leaves the body unable to turn.
        return {mass, b2Vec2(0, 0), area > 0 ? inertia * mass / area : 0};
    }

    static void MoveObject(PhysicsBody2D& body, const b2Body& rigid) {
        if (body.isKinematic) return;
        Transform& transform = body.GetTransform();
        // Box2D knows nothing of z, so the object keeps its own.
        transform.SetPosition({FromBox2d(rigid.GetPosition()), transform.Position().z});
        // The rotation is replaced by a turn about z alone, so any tilt is lost unless the body
        // keeps its rotation.
        if (!body.keepsRotation) transform.SetRotation(AngleAxis(glm::degrees(rigid.GetAngle()), kForward));
        body.velocity = FromBox2d(rigid.GetLinearVelocity());
    }

    void NoteContacts() {
        for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
            // A sensor's contact may be touching but has no points; NoteTriggers deals with those.
            if (!contact->IsTouching() || contact->GetManifold()->pointCount == 0) continue;
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            // Box2D's normal points from A to B, and Note wants it to point from the second to the
            // first, so B goes first.
            ledger_.Note(Piece2D::Of(*contact->GetFixtureB()).side, Piece2D::Of(*contact->GetFixtureA()).side,
                         FromBox2d(manifold.points[0]), FromBox2d(manifold.normal));
        }
    }

    // Box2D's own sensors overlook a kinematic body, so overlaps are looked for here.
    void NoteTriggers() {
        for (const auto& [id, piece] : pieces_) {
            if (!piece.form.isTrigger) continue;
            // Never null here, since Refresh has given each piece a fixture earlier in the step.
            const b2Fixture& own = *piece.fixture;
            NearbyFixtures nearby;
            // Finds fixtures whose boxes meet, the trigger's own among them; Note drops that one,
            // as both sides have the same body.
            world_.QueryAABB(&nearby, own.GetAABB(0));
            for (b2Fixture* other : nearby.found) {
                if (b2TestOverlap(own.GetShape(), 0, other->GetShape(), 0, own.GetBody()->GetTransform(),
                                  other->GetBody()->GetTransform())) {
                    // Listeners of a trigger get neither point nor normal, so both are left empty.
                    // Two triggers that overlap find each other twice, and the ledger keeps one
                    // touch.
                    ledger_.Note(piece.side, Piece2D::Of(*other).side, {}, {});
                }
            }
        }
    }

    b2World world_{b2Vec2(kGravity.x, kGravity.y)};
    b2Body* ground_;
    // Fixtures point at these elements, so they must stay in a container that does not move them.
    std::map<int, Piece2D> pieces_;  // by instance id, like the movers
    std::map<int, Mover2D> movers_;
    ContactLedger<Collider2D, PhysicsBody2D, Vector2> ledger_;
};

}  // namespace

void Collider2D::OnEnable() {
    Service<PhysicsWorld2D>().Add(*this);
}

void Collider2D::OnDisable() {
    Service<PhysicsWorld2D>().Remove(*this);
}

void PhysicsBody2D::OnEnable() {
    Service<PhysicsWorld2D>().Add(*this);
}

void PhysicsBody2D::OnDisable() {
    Service<PhysicsWorld2D>().Remove(*this);
}

}  // namespace tarn
