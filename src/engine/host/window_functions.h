#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace tarn {

// 0 is no window.
using WindowHandle = std::int64_t;

// The desktop's window functions, with the commands, styles and messages of Windows. Positions are in pixels
// from the top left of the display. Main thread only.
class WindowFunctions {
public:
    virtual ~WindowFunctions() = default;

    virtual WindowHandle GetForegroundWindow() = 0;
    virtual bool ShowWindow(WindowHandle window, int command) = 0;
    // Gives the previous value.
    virtual int SetWindowLong(WindowHandle window, int index, int value) = 0;
    virtual bool SetWindowPos(WindowHandle window, int insertAfter, int x, int y, int width, int height,
                              unsigned flags) = 0;
    virtual bool ReleaseCapture() = 0;
    virtual int SendMessage(WindowHandle window, int message, int wordParameter, int longParameter) = 0;

    // The resolution of the display that the game is on.
    virtual glm::ivec2 DisplaySize() = 0;
    virtual bool IsFullScreen() = 0;
    virtual void SetDisplayMode(glm::ivec2 size, bool fullScreen) = 0;
};

// The provided ones, else those that act on the player's own window (and do nothing without one).
WindowFunctions& HostWindowFunctions();

}  // namespace tarn
