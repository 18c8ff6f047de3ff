/*
 * Checks that the engine follows its SDL window: its size, its focus and minimised state, and its
 * closing. Events are pushed into SDL's queue, and the next Step hands them on to components and
 * application state. The offscreen driver must be chosen before the window opens.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include "engine/base/application.h"
#include "support/pixel_test.h"

namespace tarn {
namespace {

class Witness final : public Component {
public:
    std::vector<std::string> heard;

private:
    void OnPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};

class WindowTest : public PixelTest {
protected:
    WindowTest() {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.Open("Test");
        Step();
    }

    void Send(SDL_WindowEventID id) {
        // SDL_PushEvent copies the event, so a local variable is enough.
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
        SDL_PushEvent(&event);
        Step();
    }

    Window& window = Service<Window>();
};

TEST_F(WindowTest, ScreenFollowsItsSize) {
    AddCamera().background = Colors::kRed;
    SDL_SetWindowSize(window.Handle(), 100, 40);
    Step();
    EXPECT_EQ(Screen().Size(), Vector2(100, 40));
    // The far corner of a 100 by 40 screen, which stays unpainted if the camera still draws at a
    // smaller size.
    EXPECT_THAT(PixelAt(99, 39), IsColor(Colors::kRed));
}

TEST_F(WindowTest, MinimisingPausesAndClosingQuits) {
    const auto& witness = Spawn<Witness>();
    // Five events give four calls: the first restore follows no minimising, so it must not be
    // heard as a resume.
    for (const auto id : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        Send(id);
    }
    EXPECT_THAT(witness.heard, testing::ElementsAre("blur", "pause", "resume", "focus"));

    // The status is an optional: this checks that none is set yet, which differs from the status 0
    // that closing sets.
    EXPECT_FALSE(App().exitStatus);
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    Step();
    EXPECT_EQ(App().exitStatus, 0);
}

}  // namespace
}  // namespace tarn
