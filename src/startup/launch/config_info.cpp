#include "startup/launch/config_info.h"

#include "engine/base/error.h"
#include "engine/base/json.h"

namespace tarn {

ConfigInfo ConfigInfo::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject()) throw Error("The configuration is not a JSON object");

    ConfigInfo config;
    config.defaultLanguage = json.StringOr("defaultLanguage");
    if (const Json* list = json.Find("languageList"); list && !list->IsNull()) {
        for (const Json& code : list->AsArray()) config.languageList.push_back(code.AsString());
    }
    config.configUrl = json.StringOr("configUrl");
    config.checkUrl = json.StringOr("checkUrl");
    config.isSDK = json.BoolOr("isSDK");
    config.enableLog = json.BoolOr("enableLog");
    config.url = json.StringOr("url");
    config.serverType = static_cast<int>(json.LongOr("serverType"));
    config.showFps = json.BoolOr("showFps");
    config.showBug = json.BoolOr("showBug");
    config.hotMode = json.BoolOr("hotMode");
    config.isOnline = json.BoolOr("isOnline");
    config.isTest = json.BoolOr("isTest");
    return config;
}

}  // namespace tarn
