#pragma once

#include <optional>
#include <string>
#include <variant>

#include "app/player/input_file.h"
#include "engine/base/application.h"

namespace tarn {

// The player's command line. An empty text stands for an option that was not given.
struct Options {
    std::string game, data, scene, language, screenshot, input;
    std::vector<InputStep> inputSteps;
    Platform platform = Platform::Android;
    int width = 1280, height = 720;
    std::optional<int> fixedFps, frameLimit;
    std::optional<double> quitAfter;
    bool listScenes = false, headless = false;
};

// The options, or the status to exit with after the help or a complaint has been printed.
std::variant<Options, int> ParseOptions(int argc, char** argv);

}  // namespace tarn
