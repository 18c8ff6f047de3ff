/*
 * Feeds made-up device events into Input and checks, frame by frame, what game code would read
 * from it. Posted events wait for the next Step, which turns them into the state that the queries
 * then report. Events that would hide one another are held back for later frames, so the tests
 * have to count their Steps exactly.
 */
#include "engine/input/input.h"

#include "engine/input/made_up_input.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

using InputTest = EngineTest;

// Press and release show in separate frames, and the later move waits behind them: it arrives in
// the third frame with a delta of 50 - 10 = 40.
TEST_F(InputTest, AQuickClickTakesTwoFramesAndKeepsItsPlace) {
    MadeUpInput::Click({10, 20});
    Input::Post(MouseMoved{{50, 20}});

    Step();
    EXPECT_TRUE(Input::WasPressed(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    EXPECT_EQ(Input::MouseDelta(), Vector2(0));
    Step();
    EXPECT_TRUE(Input::WasReleased(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    Step();
    EXPECT_FALSE(Input::WasReleased(MouseButton::Left));
    EXPECT_EQ(Input::MouseDelta(), Vector2(40, 0));
}

TEST_F(InputTest, ATouchShowsEachOfItsPhases) {
    Input::Post(TouchChanged{3, TouchPhase::Began, {1, 1}});
    Input::Post(TouchChanged{3, TouchPhase::Moved, {2, 1}});
    // Both moves fall into one frame, which reports the way from x = 1 to x = 5 as a single delta
    // of 4.
    Input::Post(TouchChanged{3, TouchPhase::Moved, {5, 1}});
    Input::Post(TouchChanged{9, TouchPhase::Ended, {0, 0}});  // it never began
    const auto nextPhase = [&] {
        Step();
        EXPECT_EQ(Input::Touches().size(), 1u);
        return Input::Touches().at(0).phase;
    };

    EXPECT_EQ(nextPhase(), TouchPhase::Began);
    EXPECT_EQ(nextPhase(), TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(4, 0));
    EXPECT_EQ(nextPhase(), TouchPhase::Stationary);
    Input::Post(TouchChanged{3, TouchPhase::Ended, {5, 1}});
    EXPECT_EQ(nextPhase(), TouchPhase::Ended);
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, AHeldKeyRepeatsForEditingButIsPressedOnce) {
    Input::Post(KeyChanged{Key::Shift, true});
    Input::Post(KeyChanged{Key::Left, true});
    Step();
    // A second press without a release between is a repeat. Nothing was popped after the first
    // frame, yet only one keystroke is waiting after this one.
    Input::Post(KeyChanged{Key::Left, true});
    Step();

    EXPECT_TRUE(Input::IsHeld(Key::Left));
    EXPECT_FALSE(Input::WasPressed(Key::Left));
    Keystroke keystroke;
    ASSERT_TRUE(Input::PopKeystroke(keystroke));
    EXPECT_TRUE(keystroke.key == Key::Left && keystroke.shift);
    EXPECT_FALSE(Input::PopKeystroke(keystroke));
}

TEST_F(InputTest, KeysHaveNames) {
    EXPECT_THAT(MadeUpInput::ParseChord("control+F+f12+7+Return+ALT"),
                testing::ElementsAre(Key::Control, Key::F, Key::F12, Key::Digit7, Key::Return, Key::Alt));
    EXPECT_THROW(KeyNamed("F13"), Error);
}

}  // namespace
}  // namespace tarn
