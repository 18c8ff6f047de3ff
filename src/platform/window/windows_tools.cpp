/*
 * Minimises, places, drags and switches a desktop window through the host's window functions.
 * Start must run before Drag, which uses the handle remembered there, while minimising and placing
 * look up the foreground window at the time of the call.
 */
#include "platform/window/windows_tools.h"

#include "core/registry/game_main.h"
#include "engine/base/time.h"

namespace tarn {
namespace {

constexpr glm::ivec2 kWindowSize{1024, 768};
constexpr int kFrameButtonDown = 0xA1, kCaptionArea = 2, kButtonUp = 0x202;

void CentreWithoutFrame() {
    // Half of the spare space goes on each side: 1920 x 1080 leaves 896 x 312, so the corner is
    // (448, 156). A display smaller than the window gives a negative corner.
    const Vector2 corner = Vector2(HostWindowFunctions().DisplaySize() - kWindowSize) * 0.5f;
    WindowsToolMgr::winTool.SetNoFrameWindow(Rect::FromCorners(corner, corner + Vector2(kWindowSize)));
}

// The system gives a window that leaves the full screen its frame back, a moment later.
Task RemoveFrameOnceSettled() {
    co_await EndOfFrame();
    co_await Seconds(Time::kFixedDelta);
    // The mode is read again after the wait, since FullScreen starts this task in both directions
    // and may have been called again meanwhile.
    if (!HostWindowFunctions().IsFullScreen()) CentreWithoutFrame();
}

}  // namespace

void WindowsTools::SetMinWindows() {
    WindowFunctions& system = HostWindowFunctions();
    system.ShowWindow(system.GetForegroundWindow(), SW_SHOWMINIMIZED);
}

void WindowsTools::SetNoFrameWindow(Rect rect) {
    WindowFunctions& system = HostWindowFunctions();
    const WindowHandle window = system.GetForegroundWindow();
    system.SetWindowLong(window, GWL_STYLE, WS_POPUP);
    system.SetWindowPos(window, 0, TruncateToInt(rect.x), TruncateToInt(rect.y), TruncateToInt(rect.width),
                        TruncateToInt(rect.height), SWP_SHOWWINDOW);
}

void WindowsTools::DragWindow(WindowHandle window) {
    WindowFunctions& system = HostWindowFunctions();
    // The capture has to go first, or mouse messages would keep going to the window that holds it.
    // SendMessage returns once its message is handled, so the button-up comes after the caption
    // press is dealt with.
    system.ReleaseCapture();
    system.SendMessage(window, kFrameButtonDown, kCaptionArea, 0);
    system.SendMessage(window, kButtonUp, 0, 0);
}

void WindowsToolMgr::Start() {
    currentWindow = HostWindowFunctions().GetForegroundWindow();
}

void WindowsToolMgr::MinWindows() {
    winTool.SetMinWindows();
}

void WindowsToolMgr::SetNoFrame() {
    CentreWithoutFrame();
}

void WindowsToolMgr::FullScreen() {
    WindowFunctions& system = HostWindowFunctions();
    const bool toFullScreen = !system.IsFullScreen();
    system.SetDisplayMode(toFullScreen ? system.DisplaySize() : kWindowSize, toFullScreen);
    GameMain::Instance()->StartTask(RemoveFrameOnceSettled());
}

void WindowsToolMgr::Drag() {
    winTool.DragWindow(currentWindow);
}

}  // namespace tarn
