/*
 * Checks the immediate-mode debug GUI through the pixels it leaves on the screen and the input it
 * takes. A test puts its GUI calls into the Drawer's draw function, which runs whenever the
 * component is asked for its GUI, and then steps frames or plays input. GUI rectangles count down
 * from the top left, while pointer positions and captured pixels count up from the bottom, so the
 * tests convert between the two.
 */
#include "engine/debug_gui/debug_gui.h"

#include "engine/input/made_up_input.h"
#include "engine/ui/events/ui_raycast.h"
#include "support/pixel_test.h"
#include "support/ui_test.h"

namespace tarn {
namespace {

// A test must set draw before the first frame that draws: calling an empty std::function throws
// std::bad_function_call.
struct Drawer final : DebugGuiComponent {
    void OnDebugGui() override { draw(); }
    std::function<void()> draw;
};

class DebugGuiTest : public UiTest {
protected:
    // How many pixels of a part of the screen, from its top left, are close to this colour.
    static int Count(const Rect& rect, Color color) {
        const auto screen = Graphics::CaptureScreen();
        const auto matcher = IsColor(color, 0.2f);
        int count = 0;
        // Rows are flipped for the capture: on a screen 720 high, y = 0 reads pixel row 719. The
        // far edges of the rectangle are left out.
        for (int y = rect.y; y < rect.Max().y; ++y) {
            for (int x = rect.x; x < rect.Max().x; ++x)
                count += matcher.Matches(screen->Pixel(x, screen->Height() - 1 - y));
        }
        return count;
    }

    DebugSkin skin;
    Drawer& drawer = Spawn<Drawer>();
};

TEST_F(DebugGuiTest, ChineseIsDrawnOverTheCanvasesUntilItsComponentIsDisabled) {
    // One level stroke: a stand-in for a missing glyph would be as high as it is wide.
    drawer.draw = [] { DebugGui::Label({10, 10, 50, 50}, "一", {.fontSize = 40, .text = Colors::kRed}); };
    Show(
        R"({"name": "Sheet", "rect": {"stretch": [0, 0, 0, 0]}, "components": {"Image": {"color": "blue"}}})");
    // Rows 27 to 38 hold the level stroke. The count over the larger area must be the same, which
    // shows that no red lies above or below this band.
    const int stroke = Count({10, 27, 40, 12}, Colors::kRed);
    EXPECT_GT(stroke, 50);
    EXPECT_EQ(Count({0, 0, 100, 100}, Colors::kRed), stroke);

    drawer.SetEnabled(false);
    Step();
    EXPECT_EQ(Count({0, 0, 100, 100}, Colors::kRed), 0);
}

TEST_F(DebugGuiTest, AButtonTakesClicksAndTapsAndKeepsThemFromTheCanvas) {
    int clicks = 0;
    drawer.draw = [&] { clicks += DebugGui::Button({100, 20, 80, 40}, "Go", skin); };
    Show(R"({"name": "Sheet", "rect": {"stretch": [0, 0, 0, 0]}, "components": {"Image": {}}})");
    // The button's middle is 40 below the top, so its pointer height is 720 - 40 = 680. The second
    // point lies 120 below the top, past the button's lower edge at 60, where the canvas gets the
    // pointer.
    const Vector2 center(140, 680), beside(140, 600);
    EXPECT_EQ(DebugGui::FindButton("Go"), center);
    EXPECT_TRUE(RaycastUi(center).empty());
    EXPECT_FALSE(RaycastUi(beside).empty());

    Click(beside);
    // A press on the button that is released elsewhere does not count as a click.
    Drag(center, beside);
    EXPECT_EQ(clicks, 0);
    Click(center);
    MadeUpInput::Tap(center);
    PlayInput();
    EXPECT_EQ(clicks, 2);
}

TEST_F(DebugGuiTest, TheWheelScrollsAnAreaThatClipsItsContent) {
    const Rect window{0, 0, 300, 200};
    drawer.draw = [&] {
        DebugGui::Window(0, window, "Title", skin, [&] {
            DebugGui::ScrollArea(skin, [] {
                for (int i = 0; i < 20; ++i)
                    DebugGui::Paragraph("日志", 30, i < 19 ? Colors::kGreen : Colors::kRed);
            });
        });
    };
    Step(2);
    EXPECT_GT(Count(window, Colors::kGreen), 0);
    // The last of the twenty paragraphs is the red one, so finding no red means the end of the
    // list is still out of view.
    EXPECT_EQ(Count(window, Colors::kRed), 0);
    EXPECT_EQ(Count({0, 200, 300, 100}, Colors::kGreen), 0);

    // The pointer must be over the window for this: 600 from the bottom is 120 from the top,
    // inside its height of 200.
    TurnWheel({100, 600}, {0, -100});
    Step();
    EXPECT_GT(Count(window, Colors::kRed), 0);
}

TEST_F(DebugGuiTest, MistakesAreErrorsAndLeaveItWorking) {
    EXPECT_THROW(DebugGui::Label({}, "Too early", {}), Error);
    drawer.draw = [&] {
        DebugGui::Window(0, {0, 0, -50, -50}, "Title", skin,
                         [&] { DebugGui::ScrollArea(skin, [] { throw Error("Inside"); }); });
        DebugGui::Button({400, 0, 80, 40}, "After", skin);
        throw Error("Outside");
    };
    Step(2);
    // The error thrown in the scroll area is caught there, so the button after it is still drawn;
    // the outer one ends the component's turn. Both come again in the second frame, so the first
    // left no broken state behind.
    EXPECT_THAT(log.Take(LogType::Exception), testing::ElementsAre("Inside", "Outside", "Inside", "Outside"));
    EXPECT_TRUE(DebugGui::FindButton("After"));
}

}  // namespace
}  // namespace tarn
