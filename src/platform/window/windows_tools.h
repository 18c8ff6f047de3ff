#pragma once

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/host/window_functions.h"

// Control of a desktop build's window. Main thread only.
namespace tarn {

class WindowsTools final : public Object {
public:
    static constexpr unsigned SWP_SHOWWINDOW = 0x40;
    static constexpr int GWL_STYLE = -16;
    static constexpr int WS_BORDER = 1;
    static constexpr int WS_POPUP = 0x800000;
    static constexpr int SW_SHOWMINIMIZED = 2;

    // These two act on the foreground window.
    void SetMinWindows();
    void SetNoFrameWindow(Rect rect);
    // Lets the system move the window with the mouse, as if its caption had been pressed.
    void DragWindow(WindowHandle window);
};

class WindowsToolMgr final : public Object {
public:
    // Takes the foreground window as the one that Drag moves.
    void Start();
    static void MinWindows();
    // A borderless 1024 x 768 window in the middle of the display.
    void SetNoFrame();
    // Switches between the full screen and that window. The framework must have started.
    void FullScreen();
    void Drag();

    static inline WindowsTools winTool;
    static inline WindowHandle currentWindow = 0;
};

}  // namespace tarn
