#include "app/player/player.h"

#include <csignal>

#include "app/player/frame_capture.h"
#include "app/player/frame_pacer.h"
#include "app/player/game_folder.h"
#include "app/player/input_playback.h"
#include "app/player/log_printer.h"
#include "app/player/script_watchdog.h"
#include "app/wiring/wiring.h"
#include "engine/assets/asset_packages.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/scene_asset.h"
#include "engine/base/busy_mark.h"
#include "engine/base/services.h"
#include "engine/base/time.h"
#include "engine/host/window.h"
#include "engine/host/window_input.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"

namespace tarn {
namespace {

const std::string kSceneFolder = "Scenes/";
// Set by SIGINT or SIGTERM, and once the game has asked to quit in any other way, when the watchdog's clocks
// start.
std::atomic<bool> quitAsked = false;

void CatchSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitAsked = true; });
    std::signal(SIGPIPE, SIG_IGN);
}

int ListScenes() {
    for (const std::string& path : BuiltinResources::List(kSceneFolder)) {
        fmt::print("{}\n", path.substr(kSceneFolder.size()));
    }
    return 0;
}

int RunGame(const Options& options) {
    Engine engine;
    // What the player itself is doing, for the watchdog.
    std::optional<MainThread::Busy> step;
    const auto busyWith = [&step](const char* what) {
        step.reset();
        if (what) step.emplace(what);
    };
    busyWith("starting the player");
    const std::string firstScene = OpenGameFolder(options);
    if (options.listScenes) return ListScenes();

    std::optional<InputPlayback> playback;
    if (!options.input.empty()) playback.emplace(options.inputSteps);

    Screen() = {options.width, options.height};
    DescribeAllTypes(Types());
    WireFolders();
    if (!options.headless) {
        Service<Window>().Open(App().productName);
        ConnectInput(Service<Window>());
    }
    // It joins the frames after the window, to read what that presents.
    FrameCapture& capture = Service<FrameCapture>();
    if (!options.screenshot.empty()) capture.KeepLastFrame();
    // Any other scene than the first skips start-up, so nothing will fetch the server's packages.
    if (!options.scene.empty() && options.scene != firstScene) AssetPackages::UseUnpublishedPackages();
    BuiltinResources::Require<SceneAsset>(kSceneFolder + (options.scene.empty() ? firstScene : options.scene))
        ->Open(SceneMode::Single);

    busyWith("pacing frames and playing input");
    FramePacer pacer(options.fixedFps);
    while (!App().exitStatus) {
        engine.Step(pacer.Next());
        if (playback) playback->Advance();
        if (quitAsked || (options.quitAfter && Time::UnscaledNow() >= *options.quitAfter)) App().Quit();
    }
    // However the quit was asked for, it takes the same road from here.
    quitAsked = true;
    busyWith("saving the last frame");
    if (!options.screenshot.empty()) capture.SaveLast(options.screenshot);
    busyWith("telling the game of the quit");
    GetWorld().NotifyQuit();
    busyWith(nullptr);
    if (playback) playback->Finish();
    return *App().exitStatus;
}

}  // namespace

int Play(const Options& options) {
    LogPrinter printer;
    CatchSignals();
    const ScriptWatchdog watchdog(quitAsked);
    try {
        const int status = RunGame(options);
        return printer.SawException() ? 1 : status;
    } catch (const std::exception& error) {
        Log::Error("The game could not start: {}", error.what());
        return 1;
    }
}

}  // namespace tarn
