/*
 * Plays animations in chosen time steps and compares positions, fields, events and particle counts
 * with the values that follow from the keys. Objects are built from JSON text, which finds C++
 * types and methods by their described names, so the fixture's constructor has to describe
 * Receiver before Fighter builds one. Fighter's state graph serves the animator tests, while the
 * legacy clip, timeline and particle tests build objects of their own.
 */
#include "engine/animation/animator.h"
#include "engine/animation/legacy_animation.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/timeline.h"
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

using testing::ElementsAre;

struct Receiver final : Component {
    // Arguments in the order of arrival; a Plain event has none and is recorded as -1.
    std::vector<int> heard;
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        Types()
            .Describe<Receiver, Component>("Receiver")
            .Method("Number", [](Receiver& receiver, int number) { receiver.heard.push_back(number); })
            .Method("Plain", [](Receiver& receiver) { receiver.heard.push_back(-1); });
    }

    Animator& Fighter() {
        // The transitions to die and hit have an empty source name, so they are not tied to one
        // state. A trailing number is the blend time: 0.5 s into walk, none on the way back.
        return Build(
                   R"({"name": "Fighter", "transform": {"position": [7, 0, 0]}, "components": {"Receiver": {}, "Animator": {"graph": {
            "states": [
                {"name": "idle", "clip": {"loop": true, "events": [[0, "Plain"]]}},
                {"name": "walk", "clip": {"loop": true, "tracks": [["", "position", [[0, 0], [1, 10]]]]}},
                {"name": "hit", "clip": {"events": [[1, "Number", 2], [0.5, "Number", 1]]}},
                {"name": "die", "isFinal": true}],
            "transitions": [["", "die", ["die"]], ["", "hit", ["hit"]], ["hit", "idle"],
                            ["idle", "walk", ["walk"], 0.5], ["walk", "idle", ["!walk"], 0]]}}}})")
            .Require<Animator>();
    }

    static float X(const Component& component) { return component.GetTransform().LocalPosition().x; }
};

TEST_F(AnimationTest, AFlagBlendsIntoALoopAndWhatIsNoLongerAnimatedComesToRest) {
    Animator& animator = Fighter();
    animator.SetFlag("walk", true);
    StepBy(0.25);
    // After 0.25 s walk stands at 2.5 and the blend is half done. Idle has no position track, so
    // the other half is the built position, 7.
    EXPECT_FLOAT_EQ(X(animator), (7 + 2.5) / 2);
    for (int i = 0; i < 5; ++i) StepBy(0.25);
    // In all 1.5 s have passed, which is half way through the second lap of a 1 s loop.
    EXPECT_FLOAT_EQ(X(animator), 5);

    animator.speed = 0;
    Step(5);
    EXPECT_FLOAT_EQ(X(animator), 5);
    animator.SetFlag("walk", false);
    Step();
    // The transition is taken even at speed 0, and x returns to its built value instead of staying
    // at 5.
    EXPECT_FLOAT_EQ(X(animator), 7);
}

TEST_F(AnimationTest, ATriggerPlaysOnceWithItsEventsAndNothingLeavesAFinalState) {
    Animator& animator = Fighter();
    animator.Trigger("hit");
    Run(2.5);
    EXPECT_EQ(animator.StateName(), "idle");
    // Events fire by their time, 0.5 before 1, not in the order in which the clip lists them.
    // Idle's own event follows, on entry and on its next lap.
    EXPECT_THAT(animator.Require<Receiver>().heard, ElementsAre(1, 2, -1, -1));

    animator.Trigger("hit");
    animator.Trigger("die");
    Run(0.1);
    EXPECT_EQ(animator.StateName(), "die");
    animator.Reset();
    Step();
    // Idle rather than hit shows that no trigger from before the reset is still pending.
    EXPECT_EQ(animator.StateName(), "idle");
}

TEST_F(AnimationTest, AnEventAddedAtRunTimeFiresForEverybodyWhoSharesTheClip) {
    Animator& first = Fighter();
    const SceneObject& second = Instantiate(first.Owner());
    // The second object already exists here, so it hears the new event only because both graphs
    // hold the same clip. Idle's event at 0 is replaced before the first step and is not heard.
    first.graph->states[0].clip->events = {{1, "Number", 9}};
    Run(2.1);
    EXPECT_THAT(first.Require<Receiver>().heard, ElementsAre(9, 9));
    EXPECT_THAT(second.Require<Receiver>().heard, ElementsAre(9, 9));
}

TEST_F(AnimationTest, AGraphWithATransitionToNowhereIsRefused) {
    EXPECT_THROW(Build(R"({"name": "It", "components": {"Animator": {"graph": {
        "states": [{"name": "idle"}], "transitions": [["idle", "flying"]]}}}})"),
                 Error);
}

TEST_F(AnimationTest, ALegacyClipAnimatesFieldsStopsAtItsEndAndCanBeSampled) {
    auto& animation = Build(R"({"name": "It", "children": [{"name": "Eye", "components": {"Camera": {}}}],
        "components": {"LegacyAnimation": {"clips": [{"name": "zoom", "tracks": [
            ["Eye", "Camera.fieldOfView", [[0, 20], [1, 40]]], ["Eye", "active", [[0.9, 1], [1, 0]]],
            ["Absent", "scale", [[0, 2]]]]}]}}})")
                          .Require<LegacyAnimation>();
    const Camera& camera = animation.Child("Eye").Require<Camera>();
    StepBy(0.25);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 25);
    Run(1);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(camera.fieldOfView, 40);
    EXPECT_FALSE(camera.Owner().IsActive());

    EXPECT_FALSE(animation.Play("absent"));
    EXPECT_TRUE(animation.Play("zoom"));
    // Sample applies the clip at time 0 at once; with the state then disabled, the following half
    // second leaves the field at 20.
    animation.Sample();
    animation.State("zoom").enabled = false;
    Run(0.5);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 20);
    EXPECT_TRUE(camera.Owner().IsActive());
}

TEST_F(AnimationTest, ATimelineWrapsAsToldInEitherDirectionAndPauses) {
    auto& director = Build(R"({"name": "It", "components": {"TimelineDirector": {"timeline": {"cues": [
        [0, {"tracks": [["", "position", [[0, 0], [1, 1]]]]}], [1, {"tracks": [["", "position", [[0, 10], [1, 20]]]]}]]}}}})")
                         .Require<TimelineDirector>();
    struct Case {
        TimelineWrap wrap;
        float speed, initialTime, x;
        bool playing;
    };
    using enum TimelineWrap;
    // The two cues make a timeline of 2 s. Speed 10 for 0.25 s gives 2.5: None stops at the end
    // with 20, Hold stays there playing, and Loop wraps to 0.5. Speed -2 from 2 gives 1.5, half
    // way through the second cue.
    for (const Case& c :
         {Case{None, 6, 0, 15, true}, Case{None, 10, 0, 20, false}, Case{Hold, 10, 0, 20, true},
          Case{Loop, 10, 0, 0.5, true}, Case{None, -10, 2, 0, false}, Case{None, -2, 2, 15, true}}) {
        director.Stop();
        director.wrap = c.wrap;
        director.speed = c.speed;
        director.initialTime = c.initialTime;
        director.Play();
        StepBy(0.25);
        EXPECT_FLOAT_EQ(X(director), c.x) << c.speed;
        EXPECT_EQ(director.IsPlaying(), c.playing) << c.speed;
    }

    director.Pause();
    Step(5);
    director.Play();
    StepBy(0.125);
    // Play after Pause goes on from 1.5 rather than from initialTime: 1.5 - 2 * 0.125 = 1.25,
    // where x is 12.5.
    EXPECT_FLOAT_EQ(X(director), 12.5);
}

TEST_F(AnimationTest, ParticlesComeInABurstThenAtTheirRateAndDieOut) {
    auto& emitter = Build(R"({"name": "It", "components": {"ParticleEmitter": {
        "burst": 5, "rate": 8, "duration": 0.5, "spread": 0, "speed": [4, 4], "startSize": 0, "endSize": 0}}})")
                        .Require<ParticleEmitter>();
    // The burst of 5 and 8 * 0.25 = 2 make 7, then 9; emission ends at 0.5 s, so the third step
    // adds none.
    for (const int expected : {7, 9, 9}) {
        StepBy(0.25);
        EXPECT_EQ(emitter.ParticleCount(), expected);
    }
    EXPECT_NEAR(emitter.WorldBounds().max.z, 2, 0.01);
    Run(1);
    EXPECT_FALSE(emitter.IsPlaying());

    emitter.burst = INT32_MAX;
    emitter.Play();
    Step();
    // The largest int as a burst must be cut to the limit without overflowing when the rate adds
    // to it.
    EXPECT_EQ(emitter.ParticleCount(), ParticleEmitter::kMaxParticles);
}

}  // namespace
}  // namespace tarn
