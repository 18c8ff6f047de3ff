/*
 * Pins down when components are called, how objects die, and what happens to transforms as parents
 * change. A probe component writes each callback into a list and can be told to misbehave in one
 * of them; the tests compare the joined list with the expected order. Further tests cover scene
 * loads, which decide who wakes and who is removed. The transform tests check that world placement
 * survives moves, reparenting and the swap of a transform for a layout rect.
 */
#include "engine/base/strings.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

using namespace testing;

// Notes its callbacks, and does something in one of them.
struct Probe final : Component {
    void Note(const std::string& call) {
        // Noted before acting, so the call is on record even if the act throws. The act comes last
        // because it may destroy this very probe, after which no member may be touched.
        calls->push_back(call);
        if (call == trigger) act(*this);
    }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnRectChanged() override { Note("rect"); }

    // Shared, so a test can keep the list and read it after the component has been destroyed.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    std::string trigger;
    std::function<void(Probe&)> act;
};

// Empties the list as it reads it, so each check sees just the calls since the last one.
std::string Take(std::vector<std::string>& calls) {
    return Join(std::exchange(calls, {}), " ");
}

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, CallbacksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Probe> probe = Spawn<Probe>();
    const auto calls = probe->calls;
    EXPECT_EQ(Take(*calls), "wake enable");
    StepBy(0.05);
    // Two fixed steps fit into 0.05 s, and the two steps of 0.001 s below do not add up to a
    // third.
    EXPECT_EQ(Take(*calls), "start fixed fixed frame late");

    probe->SetEnabled(false);
    StepBy(0.001);
    probe->SetEnabled(true);
    // This only marks the object. It still gets its frame and late calls in the next step and is
    // removed at the end of it, so the Ref holds until then. Start does not come again after
    // re-enabling.
    Destroy(probe->Owner());
    EXPECT_TRUE(probe);
    StepBy(0.001);
    EXPECT_EQ(Take(*calls), "disable enable frame late disable destroy");

    Spawn<Probe>();  // takes the freed handles
    // The old Ref must not take the newcomer for its own object, although the handle is the same.
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Name(), Error);
}

TEST_F(LifecycleTest, AComponentThatMisbehavesInAnyCallbackHarmsNoOther) {
    const std::function<void(Probe&)> acts[] = {
        [](Probe&) { throw Error("on purpose"); },
        [](Probe& p) { DestroyAtOnce(p); },
        [](Probe& p) { DestroyAtOnce(p.Owner()); },
        [](Probe& p) { p.Owner().SetActive(false); },
        [](Probe& p) { Destroy(p.Owner()), p.StopAllTasks(); },
    };
    // Eight callbacks times five acts make 40 runs, each in a world that the previous run must
    // have left empty.
    for (const char* trigger : {"wake", "enable", "start", "fixed", "frame", "late", "disable", "destroy"}) {
        for (const auto& act : acts) {
            SceneObject& parent = SceneObject::Create("Parent");
            // Under an inactive parent nothing wakes, which leaves time to set the trigger before
            // the first callback.
            parent.SetActive(false);
            const auto add = [&]() -> Probe& {
                return SceneObject::Create("Child", parent.GetTransform()).AddComponent<Probe>();
            };
            // One sibling stands before the culprit and one after, since removing an entry during
            // a walk tends to hurt its neighbours.
            const auto before = add().calls;
            Probe& culprit = add();
            const auto after = add().calls;
            culprit.trigger = trigger;
            culprit.act = act;

            parent.SetActive(true);
            // Just long enough for one fixed step, so each callback appears once in the expected
            // list.
            StepBy(0.02);
            DestroyAtOnce(parent);
            // A step of no time still has an end of frame, where a Destroy asked for during the
            // teardown is carried out.
            StepBy(0);
            EXPECT_EQ(*before, *after);
            EXPECT_EQ(Take(*after), "wake enable start fixed frame late disable destroy") << trigger;
            EXPECT_EQ(GetWorld().ObjectCount(), 0u);
            // Four of the acts throw nothing. The list is then empty, and Each accepts that.
            EXPECT_THAT(log.Take(LogType::Exception), Each(Eq("on purpose")));
        }
    }
}

TEST_F(LifecycleTest, ANoticeReachesTheComponentAfterOneThatDestroysItself) {
    SceneObject& object = SceneObject::CreateUi("Box");
    Probe& culprit = object.AddComponent<Probe>();
    culprit.trigger = "rect";
    // The probe leaves the component list while the notice is going through it; the second probe
    // must not be skipped.
    culprit.act = [](Probe& p) { DestroyAtOnce(p); };
    const auto calls = object.AddComponent<Probe>().calls;
    object.GetLayoutRect().SetSize(0, 7);
    EXPECT_EQ(Take(*calls), "wake enable rect");
}

TEST_F(LifecycleTest, AChildThatADyingParentRefusesIsNotLeftBehind) {
    const SceneObject& original = SceneObject::Create("Original");
    Probe& parent = Spawn<Probe>();
    parent.trigger = "destroy";
    parent.act = [&](Probe& p) {
        EXPECT_THROW(SceneObject::Create("Late", p.GetTransform()), Error);
        EXPECT_THROW(Instantiate(original, p.GetTransform()), Error);
    };
    DestroyAtOnce(parent.Owner());
    // The one object left is the original, so neither refused call leaves a half-made child in the
    // world.
    EXPECT_EQ(GetWorld().ObjectCount(), 1u);
}

TEST_F(LifecycleTest, ASingleLoadTakesAllButWhatIsKept) {
    World& world = GetWorld();
    const Ref<SceneObject> kept = SceneObject::Create("Kept"), lost = SceneObject::Create("Lost");
    // Marking the child keeps its whole tree: Kept survives the load as well, and Inner stays
    // beneath it.
    SceneObject::Create("Inner", kept->GetTransform()).KeepAcrossLoads();
    const Ref<Scene> extra = world.CreateScene("Extra");
    const auto calls = extra->CreateObject("Late").AddComponent<Probe>().calls;
    // Objects of a scene that has not been loaded do not wake.
    EXPECT_THAT(*calls, IsEmpty());

    world.Load(*extra, SceneMode::Additive);
    EXPECT_TRUE(lost && SceneObject::Find("/Late"));
    world.Load(world.CreateScene("Next"), SceneMode::Single);
    // The single load removes the additive scene along with the first one.
    EXPECT_FALSE(lost || extra);
    EXPECT_EQ(Take(*calls), "wake enable disable destroy");
    EXPECT_TRUE(SceneObject::Find("Kept/Inner"));
    // A leading slash asks for a root object, which Inner is not.
    EXPECT_FALSE(SceneObject::Find("/Inner"));
    EXPECT_EQ(SceneObject::Create("New").GetScene().Name(), "Next");
}

using TransformTest = EngineTest;

TEST_F(TransformTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    Transform& child = SceneObject::Create("Child", parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    const auto version = child.Version();
    parent.SetPosition({5, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vector3(2));
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 5 to x = 7.
    EXPECT_LT(glm::distance(child.Position(), {7, 0, 0}), 1e-5);
    EXPECT_LT(glm::length(child.PointToLocal({7, 0, 0})), 1e-5);
    // The child itself was not touched, yet its version changes, so whoever compares versions
    // notices a moved parent.
    EXPECT_NE(child.Version(), version);

    // A parent under its own child would make a circle.
    EXPECT_THROW(parent.SetParent(child), Error);
    child.SetParent({});
    // Leaving the parent keeps the place in the world, so the old world position and the scale of
    // 2 become local values.
    EXPECT_LT(glm::distance(child.LocalPosition(), {7, 0, 0}), 1e-5);
    EXPECT_EQ(child.LocalScale(), Vector3(2));
}

TEST_F(TransformTest, ALayoutRectReplacesAPlainTransformAndFollowsItsAnchors) {
    SceneObject& parent = SceneObject::Create("Parent");
    const Ref<Transform> handle = parent.GetTransform();
    LayoutRect& bar = SceneObject::CreateUi("Bar", handle).GetLayoutRect();
    bar.SetAnchorMin({0, 1});
    bar.SetAnchorMax({1, 1});
    bar.SetOffsets({10, -30}, {-10, 0});

    // The parent's plain transform is replaced here, and both the Ref taken earlier and the bar's
    // parent must lead to the new one.
    parent.AddComponent<LayoutRect>().SetSizeDelta({400, 200});
    Step();
    EXPECT_EQ(handle, bar.Parent());
    // The bar spans the parent's top edge: 400 less 10 on either side, and from 30 below the edge
    // up to it. Around the parent's centre its lower left corner is (-200 + 10, 100 - 30).
    EXPECT_EQ(bar.Size(), Vector2(380, 30));
    EXPECT_EQ(bar.WorldCorners()[0], Vector3(-190, 70, 0));
}

}  // namespace
}  // namespace tarn
