/*
 * Drives tweens with exact time steps and checks values, the order of callbacks and when a tween
 * lets go. The fixture holds one number that tweens read and write through closures, and a list in
 * which callbacks leave notes. Steps are chosen so that a linear tween lands on figures easy to
 * work out. Stopping, finishing, losing the target and throwing each end a tween differently, and
 * the notes tell them apart.
 */
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"
#include "support/test_script.h"

namespace tarn {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    // The null target ties the tween to no object, so it lives until it ends or is stopped. The
    // start is read through the getter, not passed in.
    Tween& Linear(float to, float duration) {
        return Tweens::To(
                   nullptr, [this] { return value; }, [this](float v) { value = v; }, to, duration)
            .WithEase(Ease::Linear);
    }
    Action Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    float value = 0;
    std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutALeap) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        float previous = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float next = Eased(static_cast<Ease>(ease), static_cast<float>(i) / 1000);
            // Steps of 1/1000 may change the result by 0.02 at most. The loop runs up to
            // InOutBounce, so an ease declared after it would go untested.
            ASSERT_NEAR(next, previous, 0.02f) << "ease " << ease << " at " << i;
            previous = next;
        }
        EXPECT_EQ(previous, 1);
    }
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_THROW(Eased(static_cast<Ease>(99), 0.5f), Error);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Ref<Tween> tween = Linear(0.3f, 1).WithDelay(1).WhenDone(Note("done")).WhenEnded(Note("ended"));
    StepBy(0.25);
    // Set during the delay, so the tween must start from here and not from 0. Six steps of 0.25
    // make 1.5 s, which is half of the tween after its delay: halfway from 100.3 to 0.3 is 50.3.
    value = 100.3f;
    for (int i = 0; i < 5; ++i) StepBy(0.25);
    EXPECT_NEAR(value, 50.3f, 1e-3f);
    Run(1);
    // Compared exactly, as the last step must write the end value itself and not a rounded sum.
    EXPECT_EQ(value, 0.3f);
    EXPECT_THAT(notes, ElementsAre("done", "ended"));
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, StopLeavesTheValueAndFinishCompletesIt) {
    Tween& stopped = Linear(8, 1).WhenDone(Note("done")).WhenEnded(Note("ended"));
    StepBy(0.25);
    stopped.Stop();
    // A second Stop does nothing; "ended" is noted once.
    stopped.Stop();
    Run(1);
    // A quarter of the way from 0 to 8. Stop brings "ended" but not "done", while Finish below
    // jumps to the end and brings "done".
    EXPECT_EQ(value, 2);

    Linear(5, 1).WhenDone(Note("finished")).Finish();
    EXPECT_EQ(value, 5);
    EXPECT_THAT(notes, ElementsAre("ended", "finished"));
}

TEST_F(TweenTest, LoopsBackAndForthInUnscaledTime) {
    // Scaled time stands still, so any progress comes from unscaled time.
    Time::SetScale(0);
    Linear(4, 0.5f).WithLoops(2, LoopStyle::BackAndForth).InUnscaledTime().WhenDone(Note("done"));
    // Each step is half a loop: up in two, back in two. The fifth finds the tween over and must
    // not start it again.
    for (const float expected : {2, 4, 2, 0, 0}) {
        StepBy(0.25);
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(TweenTest, ASequenceTakesEveryStepInOrderInEachLoop) {
    const Action record = [this] { notes.push_back(fmt::format("{}", value)); };
    Tweens::Sequence()
        .ThenCall(record)
        .Then(Linear(4, 0.1f))
        .ThenCall(record)
        .Then(Linear(1, 0.1f))
        .WithLoops(2);
    // One loop lasts 0.2 s, so this single step runs through the first and 0.05 s into the second,
    // where half of 0 to 4 is 2. The calls in between must still see 0 and 4.
    StepBy(0.25);
    EXPECT_NEAR(value, 2, 1e-4f);
    StepBy(0.25);
    EXPECT_EQ(value, 1);
    // The second loop starts at 0 again, not at the 1 that the first one ended with.
    EXPECT_THAT(notes, ElementsAre("0", "4", "0", "4"));
}

TEST_F(TweenTest, EndsQuietlyWithItsTargetAndOnceWithAnError) {
    SceneObject& object = SceneObject::Create("Box");
    Tweens::Scale(object.GetTransform(), Vector3(2), 1).WhenDone(Note("done")).WhenEnded(Note("ended"));
    Tweens::Over(nullptr, 1, [](float) { throw Error("broken"); });
    Step();
    Destroy(object);
    Run(2);
    // When its target is destroyed a tween vanishes without "done" or "ended".
    EXPECT_TRUE(notes.empty());
    // The throwing tween is dropped after its first error, or each later step would log another.
    EXPECT_EQ(log.Take(LogType::Exception).size(), 1u);
}

TEST_F(TweenTest, TheScriptTweensItsOwnValues) {
    TestScript script(R"(
        static Vector2 place;
        static void Start() {
            Tweens.Sequence()
                .Then(Tweens.ToVector2(() => place, value => place = value, new Vector2(3, 4), 0.5f))
                .ThenCall(() => Log.Info($"arrived at {place}"));
        })");
    script.Call("Start");
    Run(0.6);
    EXPECT_TRUE(log.Has("arrived at (3.00, 4.00)"));
}

TEST_F(TweenTest, AnEndedTweenLetsGoOfItsCallbacksEvenWhileItIsHeld) {
    const auto captured = std::make_shared<int>();
    // Captures by reference, so it adds nothing to the use count checked below.
    const auto start = [&]() -> Tween& {
        return Tweens::Over(nullptr, 0.1f, [captured](float) {}).WhenDone([captured] {});
    };
    const auto alone = start().Shared<Tween>(), step = start().Shared<Tween>();
    const auto sequence = Tweens::Sequence().Then(*step).Shared<Tween>();
    Run(0.2);
    // The three tweens are still held here, yet the test's own pointer is the last owner, so their
    // closures are gone.
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_FALSE(step->IsRunning());
}

TEST_F(TweenTest, JumpsInAnArcAndFollowsAPathAtAnEvenPace) {
    Transform& jumper = SceneObject::Create("Jumper").GetTransform();
    Transform& walker = SceneObject::Create("Walker").GetTransform();
    Tweens::Jump(jumper, {4, 0, 0}, 1, 1, 0.5f);
    Tweens::FollowPath(walker, {{4, 0, 0}, {20, 0, 0}}, 0.5f, 0.01f).WithEase(Ease::Linear);
    StepBy(0.25);
    // Halfway through its one jump it has covered half the distance and is at its full height of
    // 1.
    EXPECT_EQ(jumper.Position(), Vector3(2, 1, 0));
    // Half of the 20 units travelled. Equal time for each path point would put it at 4 instead.
    EXPECT_NEAR(walker.Position().x, 10, 0.05f);
    StepBy(0.25);
    EXPECT_EQ(jumper.Position(), Vector3(4, 0, 0));
    EXPECT_EQ(walker.Position(), Vector3(20, 0, 0));
    EXPECT_NEAR(walker.Forward().x, 1, 1e-4f);
}

}  // namespace
}  // namespace tarn
