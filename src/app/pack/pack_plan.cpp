#include "app/pack/pack_plan.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "startup/hot_update/remote_config.h"
#include "startup/launch/config_info.h"

namespace tarn {
namespace {

// Runs `read`, putting the file's name before any error.
template <class Read>
void Within(const Files::Path& file, Read read) {
    try {
        read();
    } catch (const Error& error) {
        throw Error("{}: {}", file.string(), error.what());
    }
}

Files::Path FolderBelow(const std::string& root, const std::string& address) {
    if (!address.starts_with(root) || !address.ends_with('/')) {
        throw Error("\"{}\" is not a folder of the content server \"{}\"", address, root);
    }
    const std::string below = address.substr(root.size());
    return below.size() <= 1 ? "" : Files::Inside(".", "./" + below).lexically_normal();
}

}  // namespace

PackPlan::PackPlan(const Files::Path& folder, const std::string& server) {
    std::string address = server;
    const std::string settings = Files::ReadText(folder / "pack.json");
    Within(folder / "pack.json", [&] {
        const Json json = Json::Parse(settings);
        if (address.empty()) address = json["server"].AsString();
        keyPhrase = json["keyPhrase"].AsString();
        for (const Json& name : json["serverOnly"].AsArray()) serverOnly.insert(name.AsString() + ".dat");
    });
    while (address.ends_with('/')) address.pop_back();

    const auto read = [&](const char* name) {
        return ReplaceAll(Files::ReadText(folder / name), "{server}", address);
    };
    startupConfig = read("shipped/Config.json");
    bridgeTable = read("shipped/BridgeInfo.txt");
    remoteConfig = read("published/Config.json");
    links = read("published/Config_Url.json");
    // The sample's translation service is the content server's stand-in too, so it is named by host alone.
    if (Files::Exists(folder / "shipped/Translation.json")) {
        const size_t scheme = address.find("://");
        translation = ReplaceAll(read("shipped/Translation.json"), "{host}",
                                 scheme == address.npos ? address : address.substr(scheme + 3));
    }

    ConfigInfo config;
    Within(folder / "shipped/Config.json", [&] {
        config = ConfigInfo::Parse(startupConfig);
        configFolder = FolderBelow(config.configUrl, config.configUrl + config.url);
    });
    Within(folder / "published/Config.json", [&] {
        const RemoteConfig remote =
            RemoteConfig::Parse(remoteConfig, config.configUrl + config.url, config.isTest);
        packageFolderUrl = remote.url_file;
        packageFolder = FolderBelow(config.configUrl, remote.url_file);
        videoFolder = FolderBelow(config.configUrl, remote.url_video);
    });
}

}  // namespace tarn
