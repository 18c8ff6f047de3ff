#pragma once

#include <string>
#include <string_view>

namespace tarn {

// What the content server's "Config.json" says to one build.
struct RemoteConfig {
    std::string url_file, url_video;  // the folders of packages and videos
    std::string version_res;          // the package folder's last name, before its slots are filled
    std::string robot_need;

    // `configUrl` is the address of the folder that the file came from. Throws when any key is missing.
    static RemoteConfig Parse(std::string_view text, const std::string& configUrl, bool isTest);
};

}  // namespace tarn
