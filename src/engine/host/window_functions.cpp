/*
 * Carries out Windows-style window calls on the player's SDL window. Handles are SDL window ids,
 * and a call that takes one compares it with the player's window first, so 0 or a foreign handle
 * has no effect. Dragging spans several frames: SendMessage records where the mouse grips the
 * window, and a callback in the Input phase moves the window along until the left button is up.
 */
#include "engine/host/window_functions.h"

#include <SDL.h>

#include "engine/base/application.h"
#include "engine/base/frame_loop.h"
#include "engine/host/stand_in.h"
#include "engine/host/window.h"

namespace tarn {
namespace {

// Numbers of the Windows API, as callers pass them.
constexpr int kStyleIndex = -16;
constexpr int kCaptionStyle = 0xC00000;
constexpr unsigned kShowFlag = 0x40;
constexpr int kHide = 0, kShowMinimized = 2, kShowMaximized = 3;
constexpr int kFrameButtonDown = 0xA1, kCaptionArea = 2;

// The player's window is the only one there is, and counts as the foreground one.
class SdlWindowFunctions final : public WindowFunctions {
public:
    SdlWindowFunctions() {
        Service<FrameLoop>().Add(FramePhase::Input, {this, &SdlWindowFunctions::FollowMouse});
    }

    WindowHandle GetForegroundWindow() override { return Own() ? SDL_GetWindowID(Own()) : 0; }

    bool ShowWindow(WindowHandle window, int command) override {
        if (!IsOwn(window)) return false;
        // Read before anything changes, because the result is the earlier visibility.
        const bool wasShown = Has(SDL_WINDOW_SHOWN);
        if (command != kHide) SDL_ShowWindow(Own());
        switch (command) {
            case kHide:
                SDL_HideWindow(Own());
                break;
            case kShowMinimized:
                SDL_MinimizeWindow(Own());
                break;
            case kShowMaximized:
                SDL_MaximizeWindow(Own());
                break;
            default:
                // Any other command, 5 for example, shows the window at its normal size.
                SDL_RestoreWindow(Own());
        }
        return wasShown;
    }

    int SetWindowLong(WindowHandle window, int index, int value) override {
        if (!IsOwn(window) || index != kStyleIndex) return 0;
        // Both bits of the mask are needed: 0xC00000 gives a border, 0x800000 alone takes it away.
        SDL_SetWindowBordered(Own(), (value & kCaptionStyle) == kCaptionStyle ? SDL_TRUE : SDL_FALSE);
        // The whole value is kept, though just the caption bits act, so the next call returns
        // exactly what was set here.
        return std::exchange(style_, value);
    }

    bool SetWindowPos(WindowHandle window, int, int x, int y, int width, int height,
                      unsigned flags) override {
        if (!IsOwn(window)) return false;
        SDL_SetWindowSize(Own(), width, height);
        SDL_SetWindowPosition(Own(), x, y);
        if (flags & kShowFlag) SDL_ShowWindow(Own());
        return true;
    }

    bool ReleaseCapture() override { return Own() && SDL_CaptureMouse(SDL_FALSE) == 0; }

    // A press on the caption moves the window with the mouse until the real button is let go.
    int SendMessage(WindowHandle window, int message, int wordParameter, int) override {
        if (!IsOwn(window) || message != kFrameButtonDown || wordParameter != kCaptionArea) return 0;
        glm::ivec2 mouse, corner;
        SDL_GetGlobalMouseState(&mouse.x, &mouse.y);
        SDL_GetWindowPosition(Own(), &corner.x, &corner.y);
        // The grip is the mouse's offset from the window's corner: mouse (500, 300) and corner
        // (400, 250) give (100, 50). A second press during a drag keeps the first grip.
        if (!grip_) grip_ = mouse - corner;
        return 0;
    }

    glm::ivec2 DisplaySize() override {
        SDL_DisplayMode mode;
        if (Own() && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(Own()), &mode) == 0) {
            return {mode.w, mode.h};
        }
        // Used without a window, or when SDL cannot tell the display's mode.
        return {Screen().width, Screen().height};
    }

    bool IsFullScreen() override { return Has(SDL_WINDOW_FULLSCREEN); }

    void SetDisplayMode(glm::ivec2 size, bool fullScreen) override {
        if (!Own()) return;
        // Full screen takes the display's own resolution, so the size matters only for a window.
        SDL_SetWindowFullscreen(Own(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!fullScreen) SDL_SetWindowSize(Own(), size.x, size.y);
    }

private:
    static SDL_Window* Own() { return Service<Window>().Handle(); }
    static bool Has(Uint32 flag) { return Own() && (SDL_GetWindowFlags(Own()) & flag); }
    bool IsOwn(WindowHandle window) { return window != 0 && window == GetForegroundWindow(); }

    void FollowMouse() {
        if (!grip_) return;
        glm::ivec2 mouse;
        if (SDL_GetGlobalMouseState(&mouse.x, &mouse.y) & SDL_BUTTON_LMASK) {
            // With a grip of (100, 50), a mouse at (620, 310) puts the corner at (520, 260).
            // Global positions are needed because the window itself moves under the mouse.
            SDL_SetWindowPosition(Own(), mouse.x - grip_->x, mouse.y - grip_->y);
        } else {
            grip_.reset();
        }
    }

    // Starts with the caption, matching a window that was created with a border.
    int style_ = kCaptionStyle;
    std::optional<glm::ivec2> grip_;  // where the mouse holds the window while it is dragged
};

}  // namespace

WindowFunctions& HostWindowFunctions() {
    return ProvidedOr<WindowFunctions, SdlWindowFunctions>();
}

}  // namespace tarn
