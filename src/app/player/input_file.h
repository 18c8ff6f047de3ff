#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/keys.h"

namespace tarn {

// One line of an input file:
//
//   wait SECONDS        unscaled game time
//   until TEXT          a log line holds it; asked for again, it takes a later line
//   click PATH          any tail of an object's path; waits until it is active, then clicks its centre
//   rightclick PATH     the same with the right button
//   key NAME            such as "Return" or "Shift+Left"
//   type TEXT
//   drag X Y X Y        in screen pixels from the bottom left; without movement it is a click
//   pinch X Y SCALE     two fingers about X Y part until they are SCALE times as far apart (below 1: close)
//   wheel STEPS         whole notches at the pointer, one a frame; positive turns away from the user
//   screenshot FILE
//   quit
struct InputStep {
    enum class Kind { Wait, Until, Click, RightClick, Key, Type, Drag, Pinch, Wheel, Screenshot, Quit };

    Kind kind;
    int lineNumber;
    std::string line, argument;
    std::vector<float> numbers;
    std::vector<Key> chord;
};

// Empty lines and those that begin with "#" are passed over. A mistake throws, naming its line.
std::vector<InputStep> ParseInputFile(std::string_view text);

}  // namespace tarn
