#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

// The Android activity that hosts the game. Its methods are called by name; it answers later by sending a
// message to a scene object. A call that fails throws. Main thread only.
class Activity {
public:
    using Arguments = std::vector<std::string>;

    virtual ~Activity() = default;
    virtual void Call(std::string_view method, const Arguments& arguments) = 0;
    virtual std::optional<std::string> CallForText(std::string_view method, const Arguments& arguments) = 0;
};

// The provided one, else the desktop's stand-in.
Activity& CurrentActivity();

}  // namespace tarn
