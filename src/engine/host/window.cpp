/*
 * Opens an SDL window with an OpenGL ES 3.0 context, gives that context to the render device and
 * hooks two frame phases. Input drains SDL's event queue, and Present draws the screen texture and
 * copies it to the window. Window events update the size in Screen(), the world's focus and the
 * pause flag that Present checks. Closing runs in the opposite order, device first, while the
 * context still exists.
 */
#include "engine/host/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/base/application.h"
#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/render/gpu/device.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/scene/world.h"

namespace tarn {
namespace {

[[noreturn]] void ThrowWindowError(std::string_view reason) {
    throw Error("The window could not be opened: {}", reason);
}

// Without a display SDL falls back to a driver that shows nothing, which nobody wants unasked.
bool IsUnseen() {
    // Needs the video subsystem to be initialised: before that SDL gives a null name, from which
    // no string_view may be built.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

Window::~Window() {
    if (!window_) return;
    if (Device* device = FindService<Device>()) device->Close();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Open(const std::string& title) {
    // Set before the initialisation, when SDL installs its handlers; Ctrl+C then keeps its usual
    // effect instead of becoming a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowWindowError(SDL_GetError());
    if (IsUnseen()) ThrowWindowError("there is no display (try --headless)");

    Service<Device>().Close();
    // SDL reads these attributes when it creates the window and the context, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window receives a finished colour image, so it needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen().width,
                               Screen().height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) ThrowWindowError(SDL_GetError());
    SDL_GL_SetSwapInterval(0);  // the player paces the frames
    Service<Device>().Adopt();
    // Takes over the size the window really got, which may differ from the one asked for.
    HandleWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);

    Service<FrameLoop>().Add(FramePhase::Input, {this, &Window::PumpEvents});
    Service<FrameLoop>().Add(FramePhase::Present, {this, &Window::Present});
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) App().Quit();
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event);
        // Listeners come after the window's own handling, so on a resize they already see the new
        // Screen() size.
        onEvent.RaiseGuarded(event);
    }
}

void Window::HandleWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return SDL_GL_GetDrawableSize(window_, &Screen().width, &Screen().height);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return GetWorld().NotifyFocus(event == SDL_WINDOWEVENT_FOCUS_GAINED);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            const bool paused = event == SDL_WINDOWEVENT_MINIMIZED;
            // Notifies on a change only: minimising and restoring gives true, then false, while
            // maximising and restoring gives nothing.
            if (std::exchange(paused_, paused) != paused) GetWorld().NotifyPause(paused);
    }
}

void Window::Present() {
    if (paused_) return;
    RenderTexture& screen = Graphics::DrawScreen();
    const int width = screen.Width(), height = screen.Height();
    screen.BindAsTarget();
    // Redirects just the drawing side to the window; the texture bound above remains what the blit
    // reads.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(window_);
}

}  // namespace tarn
