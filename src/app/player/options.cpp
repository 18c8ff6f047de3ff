/*
 * Declares the command line with CLI11 and fills an Options while it is parsed. Plain values are
 * bound straight to their fields; the resolution, the platform and the input file go through
 * functions that convert the text and throw CLI::ValidationError when it is wrong. That is a
 * ParseError, so the one catch at the end prints every such complaint and picks the status. The
 * input file is read here as well, so a mistake in it shows before the game is opened.
 */
#include "app/player/options.h"

#include <climits>

#include <CLI/CLI.hpp>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

// Replaces CLI11's own error codes, which differ by the kind of mistake.
constexpr int kBadUsage = 2;
constexpr int kLargestSide = 16384;

void ReadResolution(const std::string& text, Options& options) {
    const std::vector<std::string> sides = Split(text, "x");
    // Text that is not a number becomes 0 and fails the lower limit below. For "1280" both ends of
    // the list are the same piece, so both sides would be 1280; the test for exactly two pieces
    // refuses it.
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (sides.size() != 2 || shorter < 1 || longer > kLargestSide) {
        throw CLI::ValidationError("--resolution", "expected WIDTHxHEIGHT, such as 1280x720");
    }
}

void ReadPlatform(const std::string& name, Options& options) {
    const auto platform = ParsePlatform(name);
    if (!platform) throw CLI::ValidationError("--platform", "there is no platform \"" + name + "\"");
    options.platform = *platform;
}

void ReadInput(const std::string& path, Options& options) {
    options.input = path;
    try {
        options.inputSteps = ParseInputFile(Files::ReadText(path));
    } catch (const Error& error) {
        // An Error is not a CLI11 exception and would pass by the catch in ParseOptions, so it is
        // thrown anew as one.
        throw CLI::ValidationError("--input", error.what());
    }
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, char** argv) {
    Options options;
    CLI::App app("Plays a Tarn game.", "tarn");
    // Options take these defaults when they are added, so this must come before them. When one is
    // given twice, the last counts: "--language de --language fr" means fr.
    app.option_defaults()->take_last();
    app.add_option("--game", options.game, "The application folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--data", options.data, "The persistent data folder (default: below XDG_DATA_HOME)");
    app.add_option("--scene", options.scene, "The scene to open instead of the first");
    app.add_flag("--list-scenes", options.listScenes, "Print the scenes' names and exit");
    // The lambdas hold `options` by reference and run inside parse, while it is still alive.
    app.add_option_function<std::string>(
        "--platform", [&](auto& name) { ReadPlatform(name, options); },
        "android (default), iphone, windows, editor, web or linux");
    app.add_option("--language", options.language, "The system language, such as de or zh-TW");
    app.add_option_function<std::string>(
        "--resolution", [&](auto& text) { ReadResolution(text, options); },
        "WIDTHxHEIGHT (default 1280x720)");
    app.add_flag("--headless", options.headless, "Run without a window or sound");
    // The lower limit also keeps zero away from the frame pacer, which divides by this rate.
    app.add_option("--fixed-fps", options.fixedFps,
                   "Let every frame stand for 1/N s, with a pause of 1 ms between two frames so that "
                   "downloads and loads keep up; frames do not wait for the clock")
        ->check(CLI::Range(1, 10000));
    app.add_option("--frame-limit", options.frameLimit,
                   "The longest frame, header included, that the game server may send (default 134217728)")
        ->check(CLI::Range(8, INT_MAX));
    // Zero is allowed: the time is compared after a frame, so the game runs for one frame and
    // quits.
    app.add_option("--quit-after", options.quitAfter, "Quit after this many seconds of unscaled game time")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file");
    app.add_option_function<std::string>(
        "--input", [&](auto& path) { ReadInput(path, options); },
        "Play the steps of this input file, then quit");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A call for help arrives as a ParseError too, with 0 as its exit code, and so does not
        // count as bad usage.
        return app.exit(error) == 0 ? 0 : kBadUsage;
    }
    return options;
}

}  // namespace tarn
