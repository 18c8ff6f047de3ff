#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarn {

struct PlayResult {
    int status;
    std::string log;
};

// Plays one scene of the packed sample in the real player, headless at a fixed 30 frames per second with a
// new data folder and working directory. `steps` are the lines of an input file; the player quits after the
// last. A scene that writes into the application's folder must be given a copy of it.
PlayResult PlayScene(std::string_view scene, std::string_view steps, std::vector<std::string> options = {},
                     const std::string& appCopy = {});

}  // namespace tarn
