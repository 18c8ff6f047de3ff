/*
 * Reads the server's JSON configuration, takes the release or the test folders by isTest, and
 * fills the slots of their addresses.
 */
#include "startup/hot_update/remote_config.h"

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace tarn {

RemoteConfig RemoteConfig::Parse(std::string_view text, const std::string& configUrl, bool isTest) {
    const Json json = Json::Parse(text);
    const auto folder = [&](const std::string& key) {
        // Both are read, so either missing key fails in both kinds of build.
        const std::string& release = json[key].AsString();
        const std::string& test = json[key + "_Test"].AsString();
        return isTest ? test : release;
    };
    const std::string file = folder("File");
    const std::vector<std::string> pieces = Split(file, "/");
    const Json& robotNeed = json["robot_need"];

    RemoteConfig config;
    config.url_file = FillSlots(file, {configUrl, "Android"});
    config.url_video = FillSlots(folder("Video"), {configUrl});
    // The folder ends in a slash, so its last piece is empty: "a/b/v7/" gives four pieces, and
    // index 2 is "v7".
    config.version_res = At(pieces, std::ssize(pieces) - 2, "The folders of \"File\"");
    config.robot_need = robotNeed.IsString() ? robotNeed.AsString() : robotNeed.Dump();
    return config;
}

}  // namespace tarn
