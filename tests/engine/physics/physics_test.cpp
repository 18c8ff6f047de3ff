/*
 * Drops, moves and destroys bodies to check which contacts and triggers are reported, then casts
 * rays at colliders. The contact tests run once with the 3D components and once with the 2D ones,
 * from the same scene text with a placeholder in the type names. A Witness on each object writes
 * down its callbacks, and the tests compare those lines after running for a while. The ray tests
 * need no Step: a cast sees colliders where they stand at that moment.
 */
#include "engine/base/strings.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/ray_cast.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what it is told, a run of stays as one line.
class Witness final : public Component, public ContactListener, public ContactListener2D {
public:
    std::vector<std::string> told;
    Vector2 normal{0}, relativeVelocity{0};
    // Left empty by most tests and still called at each Begin, so calling an empty Action has to
    // do nothing.
    Action onBegin;

private:
    void OnContact(ContactPhase phase, const Contact& contact) override { NoteContact(phase, contact); }
    void OnContact(ContactPhase phase, const Contact2D& contact) override { NoteContact(phase, contact); }
    void OnTrigger(ContactPhase phase, Collider& other) override { Note(phase, "in " + other.Name()); }
    void OnTrigger(ContactPhase phase, Collider2D& other) override { Note(phase, "in " + other.Name()); }

    // One template serves both contact types. The figures are kept from Begin alone, so they
    // describe the impact and not the rest that follows.
    void NoteContact(ContactPhase phase, const auto& contact) {
        if (phase == ContactPhase::Begin)
            normal = contact.normal, relativeVelocity = contact.relativeVelocity;
        Note(phase, "on " + contact.collider->Name());
    }

    void Note(ContactPhase phase, const std::string& what) {
        // The phase is used as an index, so its values must stay in the order Begin, Stay, End,
        // counted from 0.
        const std::string line = std::array{"begin ", "stay ", "end "}[static_cast<int>(phase)] + what;
        if (phase != ContactPhase::Stay || told.empty() || told.back() != line) told.push_back(line);
        // The line is written first, so it is on record even if the listener destroys something.
        if (phase == ContactPhase::Begin) onBegin();
    }
};

// The parameter is what the names of the 2D types end in.
class ContactTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    // With "2D" as the parameter, "Collider$" becomes "Collider2D"; with an empty one it becomes
    // "Collider".
    Witness& Place(const std::string& json) {
        return Build(ReplaceAll(json, "$", GetParam())).AddComponent<Witness>();
    }
    Witness& Floor() {
        return Place(
            R"({"name": "Floor", "transform": {"scale": [9, 1, 9]}, "components": {"Collider$": {}}})");
    }
    Witness& Gate() {
        return Place(
            R"({"name": "Gate", "transform": {"position": [0, 4, 0]}, "components": {"Collider$": {"isTrigger": true}}})");
    }
    // The collider sits on a child while the body and the Witness are on the parent. So the others
    // report "Hull", and the Crate hears of contacts made by its child. The doubled braces are for
    // fmt; the $ passes through it and is replaced in Place.
    Witness& Crate(std::string_view body = "{}") {
        return Place(fmt::format(R"({{"name": "Crate", "transform": {{"position": [0, 6, 0]}},
            "components": {{"PhysicsBody$": {}}}, "children": [{{"name": "Hull", "components": {{"Collider$": {{}}}}}}]}})",
                                 body));
    }
};

TEST_P(ContactTest, AFallingBodyPassesATriggerRestsOnASolidAndLeavesIt) {
    Witness &floor = Floor(), &gate = Gate(), &crate = Crate();
    Run(3);
    // The floor's top is at 0.5 and the crate reaches 0.5 below its middle, so it rests at 1.
    EXPECT_NEAR(crate.GetTransform().Position().y, 1, 0.05);
    crate.GetTransform().SetPosition({20, 0, 0});
    Run(0.1);

    EXPECT_THAT(crate.told, ElementsAre("begin in Gate", "stay in Gate", "end in Gate", "begin on Floor",
                                        "stay on Floor", "end on Floor"));
    EXPECT_THAT(gate.told, ElementsAre("begin in Hull", "stay in Hull", "end in Hull"));
    EXPECT_THAT(floor.told, ElementsAre("begin on Hull", "stay on Hull", "end on Hull"));
    // Each side is given the normal that points towards itself: up for the crate, down for the
    // floor.
    EXPECT_NEAR(crate.normal.y, 1, 0.01);
    EXPECT_NEAR(floor.normal.y, -1, 0.01);
    // From 6 down to 1 is a fall of 5, which ends at sqrt(2 * 9.81 * 5) = 9.9.
    EXPECT_NEAR(floor.relativeVelocity.y, -9.9, 0.4);
}

TEST_P(ContactTest, AKinematicBodyStaysPutAndSetsOffOnlyTriggers) {
    Witness &floor = Floor(), &gate = Gate(), &crate = Crate(R"({"isKinematic": true})");
    // At 4 the crate is inside the gate; at 0.5 it overlaps the floor, which must neither push it
    // out nor report it.
    for (const float height : {4.0f, 0.5f}) {
        crate.GetTransform().SetPosition({0, height, 0});
        Run(0.2);
        EXPECT_EQ(crate.GetTransform().Position().y, height);
    }
    EXPECT_THAT(gate.told, ElementsAre("begin in Hull", "stay in Hull", "end in Hull"));
    EXPECT_THAT(floor.told, IsEmpty());
}

TEST_P(ContactTest, DeactivatingEndsATouchAndAListenerMayDestroyTheOther) {
    Witness &floor = Floor(), &crate = Crate();
    Run(3);
    crate.Owner().SetActive(false);
    Run(0.1);
    EXPECT_EQ(floor.told.back(), "end on Hull");

    // The crate is destroyed from inside the contact callback, while physics is still reporting.
    // No stay or end may follow, so "begin on Hull" remains the last line.
    floor.onBegin = [&] { DestroyAtOnce(crate.Owner()); };
    crate.Owner().SetActive(true);
    Run(0.5);
    EXPECT_EQ(floor.told.back(), "begin on Hull");
}

TEST_P(ContactTest, SurvivesSizesAndPlacesThatMakeNoSense) {
    Floor();
    Witness& crate = Crate(R"({"mass": 0})");
    crate.GetTransform().SetLocalScale(Vector3(0));
    Run(0.1);
    crate.GetTransform().SetLocalScale(Vector3(1));
    crate.GetTransform().SetLocalPosition(Vector3(NAN));
    Run(0.1);
    // A position of NaN must not stay in the transform, or it would spread to whatever reads it.
    EXPECT_TRUE(std::isfinite(crate.GetTransform().LocalPosition().y));
}

INSTANTIATE_TEST_SUITE_P(BothDimensions, ContactTest, testing::Values("", "2D"));

using RayTest = EngineTest;

// With a scale of 2 the tops are: box 2 * 3 / 2 = 3, sphere 2 * (1 + 0.5) = 3, capsule 2 * 4 / 2 =
// 4, cube 2 * 0.5 = 1. The capsule is a trigger, and rays meet those too.
TEST_F(RayTest, MeetsEachShapeAtItsScaledSurface) {
    const std::pair<const char*, float> cases[] = {
        {R"({"size": [1, 3, 1]})", 3},
        {R"({"shape": "Sphere", "center": [0, 1, 0]})", 3},
        {R"({"shape": "Capsule", "height": 4, "isTrigger": true})", 4},
        {R"({"shape": "Mesh", "mesh": "Meshes/Cube"})", 1},
    };
    for (const auto& [form, top] : cases) {
        SCOPED_TRACE(form);
        SceneObject& object = Build(fmt::format(
            R"({{"name": "It", "transform": {{"scale": [2, 2, 2]}}, "components": {{"Collider": {}}}}})",
            form));
        const auto hit = CastRay({{0, 500, 0}, -kUp});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, top, 0.01);
        EXPECT_NEAR(hit->distance, 500 - top, 0.01);
        EXPECT_NEAR(hit->normal.y, 1, 0.01);
        EXPECT_FALSE(CastRay({{3, 500, 0}, -kUp}));
        // A shape left standing would be in the way of the next one's ray.
        DestroyAtOnce(object);
    }
}

TEST_F(RayTest, TakesTheNearestWithinReachOnTheMaskedLayersAsThingsStandNow) {
    Collider &far = Spawn<Collider>("Far"), &near = Spawn<Collider>("Near");
    far.GetTransform().SetPosition({0, 0, 9});
    far.Owner().SetLayer(8);
    near.GetTransform().SetPosition({0, 0, 5});
    // A default ray starts at the origin and runs along +z, where both colliders lie.
    const Ray ray;
    EXPECT_EQ(CastRay(ray).value().collider, &near);
    EXPECT_EQ(CastRay(ray, 100, 1 << 8).value().collider, &far);
    // The near one begins at 5 - 0.5 = 4.5, just out of reach.
    EXPECT_FALSE(CastRay(ray, 4));
    EXPECT_EQ(CastRay({{0, 0, 5}}).value().collider, &far) << "from inside the near one";

    near.GetTransform().SetPosition({2, 0, 5});
    EXPECT_EQ(CastRay(ray).value().collider, &far);
    far.SetEnabled(false);
    EXPECT_FALSE(CastRay(ray));
}

}  // namespace
}  // namespace tarn
