/*
 * Checks what passes from the engine to the desktop: links to a browser, and placement and
 * full-screen calls to the window. A recording Browser takes the place of the real one, and SDL's
 * offscreen driver lets a window open without a display.
 */
#include <SDL2/SDL.h>

#include "engine/host/links.h"
#include "engine/host/window.h"
#include "engine/host/window_functions.h"
#include "support/engine_test.h"

namespace tarn {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OnlyWebAddressesReachTheBrowser) {
    struct Recorder : Browser {
        void Open(const std::string& url) override { opened.push_back(url); }
        std::vector<std::string> opened;
    };
    const auto browser = std::make_shared<Recorder>();
    Provide<Browser>(browser);

    for (const char* link : {"https://a.test/x y`z`", "file:///etc/passwd", "--help", "", "HTTP://b.test"}) {
        OpenLink(link);
    }
    // The scheme is matched without regard to case. Spaces and backticks are percent-encoded; the
    // other three links are refused with one logged error each.
    EXPECT_THAT(browser->opened, testing::ElementsAre("https://a.test/x%20y%60z%60", "HTTP://b.test"));
    EXPECT_EQ(log.Lines(LogType::Error).size(), 3u);
}

TEST_F(DeviceTest, WindowFunctionsActOnThePlayersWindow) {
    WindowFunctions& system = HostWindowFunctions();
    EXPECT_FALSE(system.SetWindowPos(system.GetForegroundWindow(), 0, 1, 2, 3, 4, 0)) << "while headless";

    // Has to be set before the window opens, because SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Service<Window>().Open("Test");
    const WindowHandle window = system.GetForegroundWindow();
    // A handle that is not the window's own is refused and moves nothing.
    EXPECT_FALSE(system.SetWindowPos(window + 1, 0, 1, 2, 3, 4, 0));
    EXPECT_TRUE(system.SetWindowPos(window, 0, 30, 40, 640, 480, 0));

    glm::ivec4 place;
    SDL_GetWindowPosition(Service<Window>().Handle(), &place.x, &place.y);
    SDL_GetWindowSize(Service<Window>().Handle(), &place.z, &place.w);
    EXPECT_EQ(place, glm::ivec4(30, 40, 640, 480));

    system.SetDisplayMode(system.DisplaySize(), true);
    EXPECT_TRUE(system.IsFullScreen());
    system.SetDisplayMode({800, 600}, false);
    EXPECT_FALSE(system.IsFullScreen());
}

}  // namespace
}  // namespace tarn
