#pragma once

namespace tarn {

class Window;

// Feeds an open window's mouse, fingers, keys and typing into Input, and provides its clipboard.
void ConnectInput(Window& window);

}  // namespace tarn
