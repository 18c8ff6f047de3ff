/*
 * Finds a key by its name: letters, digits and function keys by their distance from the first of
 * their range, the rest by their place in a list. It leans on the order of the Key enum, so a key
 * added there from Space on needs its name at the same place here.
 */
#include "engine/input/keys.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace tarn {

Key KeyNamed(std::string_view name) {
    // In the order of the keys from Space on.
    static constexpr std::string_view kNames[] = {
        "space", "return", "escape", "backspace", "delete", "tab",      "backquote", "left",    "right",
        "up",    "down",   "home",   "end",       "pageup", "pagedown", "shift",     "control", "alt"};

    const std::string lower = ToLower(name);
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return KeyAfter(Key::A, lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return KeyAfter(Key::Digit0, lower[0] - '0');
    // The letter "f" has already returned above. "f5" goes four steps on from F1, while "f13"
    // falls through to the names and ends in the throw.
    if (lower.starts_with('f')) {
        const int number = ParseInt(lower.substr(1)).value_or(0);
        if (number >= 1 && number <= 12) return KeyAfter(Key::F1, number - 1);
    }
    for (int i = 0; i < std::ssize(kNames); ++i) {
        if (kNames[i] == lower) return KeyAfter(Key::Space, i);
    }
    throw Error("There is no key named \"{}\"", name);
}

}  // namespace tarn
