#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"

union SDL_Event;
struct SDL_Window;

namespace tarn {

// The desktop window. While it is open every frame is drawn and shown in it, Screen() follows its size, and
// components hear of focus and of pause (minimising); closing it quits. Without Open the run is headless, and
// the screen is drawn only when a capture asks. Reach it with Service<Window>().
class Window {
public:
    ~Window();

    // Before anything is drawn. It takes Screen()'s size; an error when there is no display to open it on.
    void Open(const std::string& title);
    // Null while headless.
    SDL_Window* Handle() const { return window_; }

    // Every event, in the frame's Input phase. Pointer positions in it are window points from the top left.
    Event<const SDL_Event&> onEvent;

private:
    void PumpEvents();
    void HandleWindowEvent(int event);
    void Present();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool paused_ = false;
};

}  // namespace tarn
