/*
 * Copies the options into the application state that App() holds, then adds what game.json says
 * and hands back the first scene's name. The order matters: the default data folder is named after
 * the identifier, so game.json has to be read before that folder can be made.
 */
#include "app/player/game_folder.h"

#include <cstdlib>

#include "core/codec/backlog.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

std::string Environment(const char* name) {
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    // Unset and empty therefore look alike to the callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

Files::Path DefaultDataFolder(const std::string& identifier) {
    const std::string home = Environment("XDG_DATA_HOME");
    return Files::Inside(home.empty() ? Environment("HOME") + "/.local/share" : home, identifier);
}

// "zh_TW.UTF-8" becomes "zh-TW".
std::string SystemLanguage() {
    // The first variable that names a language wins. The encoding is cut off before the
    // comparison, so LC_ALL=C.UTF-8 is passed over and LANG=de_DE.UTF-8 then gives "de-DE".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Split(Environment(name), ".").front();
        if (!locale.empty() && locale != "C" && locale != "POSIX") return ReplaceAll(locale, "_", "-");
    }
    return "en";
}

}  // namespace

std::string OpenGameFolder(const Options& options) {
    Application& app = App();
    app.platform = options.platform;
    app.isHeadless = options.headless;
    app.systemLanguage = options.language.empty() ? SystemLanguage() : options.language;
    app.dataPath = std::filesystem::canonical(options.game);
    if (options.frameLimit) FrameLimit::Current() = *options.frameLimit;

    const std::string file = app.dataPath + "/game.json", text = Files::ReadText(file);
    std::string firstScene;
    try {
        const Json game = Json::Parse(text);
        app.identifier = game["identifier"].AsString();
        app.productName = game["productName"].AsString();
        app.version = game["version"].AsString();
        firstScene = game["firstScene"].AsString();
    } catch (const Error& error) {
        throw Error("{}: {}", file, error.what());
    }

    // Listing scenes leaves no data folder behind on disk.
    if (!options.listScenes) {
        const Files::Path data =
            options.data.empty() ? DefaultDataFolder(app.identifier) : Files::Path(options.data);
        // canonical throws for a path that does not exist, so the folder has to be made first.
        std::filesystem::create_directories(data);
        app.persistentDataPath = std::filesystem::canonical(data);
    }
    return firstScene;
}

}  // namespace tarn
