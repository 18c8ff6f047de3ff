#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarn {

// The start-up configuration, "Config.dat". A missing key leaves its field at the default.
struct ConfigInfo {
    std::string defaultLanguage;
    std::vector<std::string> languageList;
    std::string configUrl;  // the content server
    std::string checkUrl;
    bool isSDK = false;
    bool enableLog = false;
    std::string url;     // the configuration folder, below configUrl
    int serverType = 0;  // a Launch::EditorServerType
    bool showFps = false;
    bool showBug = false;
    bool hotMode = false;
    bool isOnline = false;
    bool isTest = false;

    // From the deciphered text. Throws when that is not such a record.
    static ConfigInfo Parse(std::string_view text);
};

}  // namespace tarn
