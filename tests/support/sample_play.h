#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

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

// Plays one scene of the packed sample in a real window, on a virtual X display of the size `screen`
// ("1280x720"). `script` is run by bash and starts the player as "$@", so that it can work the window
// meanwhile, with xdotool say; the play ends with the script, or after two minutes. The input file of the
// `steps` and the data folder are put in `folder`, and `options` follow the player's own.
PlayResult PlaySceneInAWindow(std::string_view scene, std::string_view steps, std::string_view screen,
                              std::string_view script, const TempFolder& folder,
                              const std::vector<std::string>& options = {});

}  // namespace tarn
