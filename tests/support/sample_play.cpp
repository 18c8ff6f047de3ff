/*
 * Runs the real player as a child process on a saved file of input steps, and returns its exit
 * status with everything it printed. One way is headless in a folder that is thrown away; the
 * other goes through a virtual display and a caller's script, and leaves its files in the caller's
 * folder. Both block until the process ends or its time is up.
 */
#include "support/sample_play.h"

#include <fmt/core.h>

#include "engine/base/files.h"
#include "support/process.h"

namespace tarn {

PlayResult PlayScene(std::string_view scene, std::string_view steps, std::vector<std::string> options,
                     const std::string& appCopy) {
    // Declared before the player, so it is removed only after the player has gone.
    const TempFolder folder;
    Files::Save(folder / "steps.txt", steps);
    // Goes in front, so that the caller's options come last on the command line. `env --chdir`
    // switches to the temporary folder first, where files written to relative paths then land.
    options.insert(options.begin(),
                   {"env", "--chdir", folder.Path(), ProgramPath("tarn"), "--game",
                    appCopy.empty() ? SamplePath("app") : appCopy, "--data", folder / "data", "--scene",
                    std::string(scene), "--headless", "--fixed-fps", "30", "--input", folder / "steps.txt"});
    Process player(options);
    // A player still running after 240 seconds is killed and reports 137.
    const int status = player.Wait(240);
    return {status, player.Output()};
}

PlayResult PlaySceneInAWindow(std::string_view scene, std::string_view steps, std::string_view screen,
                              std::string_view script, const TempFolder& folder,
                              const std::vector<std::string>& options) {
    Files::Save(folder / "steps.txt", steps);
    // Each program starts the next: env sets the drivers, xvfb-run opens the display, and bash
    // runs the script. `-a` picks a free display number, so that several runs can go on at once.
    // The lone "-" fills $0, which makes "$@" begin with the player's path.
    std::vector<std::string> command = {"env",
                                        "SDL_VIDEODRIVER=x11",
                                        "SDL_AUDIODRIVER=dummy",
                                        "xvfb-run",
                                        "-a",
                                        "-s",
                                        fmt::format("-screen 0 {}x24 -noreset", screen),
                                        "bash",
                                        "-c",
                                        std::string(script),
                                        "-",
                                        ProgramPath("tarn"),
                                        "--game",
                                        SamplePath("app"),
                                        "--data",
                                        folder / "data",
                                        "--scene",
                                        std::string(scene),
                                        "--input",
                                        folder / "steps.txt"};
    // At the very end these belong to "$@", and so reach the player and not bash or xvfb-run.
    command.insert(command.end(), options.begin(), options.end());
    Process player(command);
    const int status = player.Wait(120);
    return {status, player.Output()};
}

}  // namespace tarn
