/*
 * Checks how touches, mouse and wheel become fingers, drags, pinches and selections. Input is
 * posted as events or queued by MadeUpInput, a Step delivers it, and Gestures is then asked about
 * that frame. Movement and pinch describe the change within one frame, so a gesture over several
 * frames has to be added up or multiplied by the caller.
 */
#include "engine/input/gestures.h"

#include "app/wiring/gesture_wiring.h"
#include "engine/input/input.h"
#include "engine/input/made_up_input.h"
#include "support/ui_test.h"

namespace tarn {
namespace {

class GesturesTest : public UiTest {
protected:
    GesturesTest() {
        WireGestures();
        Gestures::Fingers();
    }

    // A finger's id is its index in the list, so the calls of one test must keep the fingers in
    // the same order. The changes are posted before a single Step and so arrive in the same frame.
    void Touch(TouchPhase phase, std::vector<Vector2> positions) {
        for (int id = 0; id < std::ssize(positions); ++id)
            Input::Post(TouchChanged{id, phase, positions[id]});
        Step();
    }
};

TEST_F(GesturesTest, TwoFingersGiveTheirAverageMovementAndPinch) {
    Touch(TouchPhase::Began, {{100, 100}, {200, 100}});
    EXPECT_EQ(Gestures::PinchRatio(Gestures::Fingers()), 1);

    Touch(TouchPhase::Moved, {{60, 120}, {260, 120}});
    // The fingers move by (-40, 20) and (60, 20), on average (10, 20). Their distance grows from
    // 100 to 200, and the ratio is old to new, 0.5: spreading gives less than 1.
    EXPECT_EQ(Gestures::ScreenDelta(Gestures::Fingers()), Vector2(10, 20));
    EXPECT_EQ(Gestures::PinchRatio(Gestures::Fingers()), 0.5f);

    Step();
    // A frame without touch events reports no movement, although the fingers are still down.
    EXPECT_EQ(Gestures::ScreenDelta(Gestures::Fingers()), Vector2(0));
    Touch(TouchPhase::Ended, {{60, 120}, {260, 120}});
    EXPECT_TRUE(Gestures::Fingers().empty());
}

TEST_F(GesturesTest, FingersThatBeganOrAreOverTheUiDoNotCount) {
    Show(R"({"name": "Panel", "rect": {"anchor": [0, 0]}, "components": {"Image": {}}})");
    Touch(TouchPhase::Began, {{50, 50}, {300, 50}, {400, 50}});
    // The first finger began on the panel and leaves it, the second began outside and moves onto
    // it. Both are left out; the third was never over the panel and counts.
    Touch(TouchPhase::Moved, {{300, 50}, {50, 50}, {410, 50}});
    ASSERT_EQ(Gestures::Fingers().size(), 1u);
    EXPECT_EQ(Gestures::Fingers().front().id, 2);
}

TEST_F(GesturesTest, APressOnAColliderSelectsUntilAPressElsewhere) {
    Build(R"({"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}}})");
    auto& box = Build(R"({"name": "Box", "transform": {"position": [0, 0, 5]},
                          "components": {"Collider": {}, "Pickable": {}}})")
                    .Require<Pickable>();
    int selections = 0;
    box.onSelect.AddListener([&](Finger) { ++selections; });

    // The middle of the 1280 by 720 screen, where the box straight ahead of the camera is hit. The
    // later press at (20, 20) misses it, which ends the selection without another onSelect.
    MouseDown({640, 360});
    EXPECT_EQ(Gestures::Fingers(box).size(), 1u);
    MouseUp();
    MouseDown({20, 20});
    EXPECT_TRUE(Gestures::Fingers(box).empty());
    EXPECT_EQ(selections, 1);
}

TEST_F(GesturesTest, TheWheelPinchesOnlyWhereTheSceneAsksForIt) {
    const auto turn = [&] {
        Input::Post(WheelTurned{{0, -1}});
        Step();
        return Gestures::PinchRatio(Gestures::Fingers());
    };
    EXPECT_EQ(turn(), 1);
    Spawn<WheelPinch>();
    EXPECT_FLOAT_EQ(turn(), 1.1f);
}

TEST_F(GesturesTest, AMadeUpPinchAndWheelPlayOutOverFrames) {
    Spawn<WheelPinch>();
    const auto play = [&] {
        float ratio = 1;
        int frames = 0;
        // Runs until the made-up events are used up, multiplying the ratios of the frames and
        // counting those in which the pinch changed.
        while (Input::HasPendingEvents()) {
            Step();
            const float step = Gestures::PinchRatio(Gestures::Fingers());
            frames += step != 1;
            ratio *= step;
        }
        return std::pair(ratio, frames);
    };

    MadeUpInput::Pinch({640, 360}, 4);
    const auto [apart, apartFrames] = play();
    // Spreading by a factor of 4 multiplies up to 1 / 4 over ten frames, and the fingers are
    // lifted at the end.
    EXPECT_NEAR(apart, 0.25f, 1e-4f);
    EXPECT_EQ(apartFrames, 10);
    EXPECT_TRUE(Gestures::Fingers().empty());

    MadeUpInput::Pinch({640, 360}, 0.5f, 4);
    EXPECT_NEAR(play().first, 2, 1e-4f);

    Input::Post(MouseMoved{{640, 360}});
    MadeUpInput::Wheel(-3);
    const auto [turned, turnedFrames] = play();
    // Three notches are spread over three frames of 1.1 each, together about 1.331.
    EXPECT_NEAR(turned, std::pow(1.1f, 3), 1e-4f);
    EXPECT_EQ(turnedFrames, 3);
}

}  // namespace
}  // namespace tarn
