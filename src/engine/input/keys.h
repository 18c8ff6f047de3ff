#pragma once

#include <string_view>

namespace tarn {

// The letters, the digits and the function keys are each in order.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Backspace, Delete, Tab, Backquote,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Shift, Control, Alt,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Alt) + 1;

constexpr Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// "a", "7", "F5", "Return", "Left" and so on, in any letter case. An unknown name throws.
Key KeyNamed(std::string_view name);

enum class MouseButton { Left, Right, Middle };

}  // namespace tarn
