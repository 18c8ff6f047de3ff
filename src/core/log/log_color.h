/*
 * Names the log's colours and modes, and declares the function that wraps a line in a colour.
 */
#pragma once

#include <string>
#include <string_view>

namespace tarn {

// clang-format off
enum class LogColor {
    // The order counts: each value is an index into ILoggerCompoent::color, with cyan at 0.
    cyan, black, blue, brown, darkblue, magenta, green, grey, lightblue, lime,
    maroon, navy, olive, orange, purple, red, silver, teal, white, yellow,
};
// clang-format on

enum class LogMode { None, DEBUG, PrintOnGUI };

// "<color=#rrggbbaa>line</color>"
std::string WrapInColor(std::string_view line, LogColor color);

}  // namespace tarn
