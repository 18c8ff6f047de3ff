#include "startup/launch/game_root.h"

#include "core/log/logger.h"
#include "core/ui/startup_failure.h"
#include "engine/base/application.h"
#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"
#include "platform/bridge/bridge_files.h"
#include "platform/sdk/sdk_interface.h"
#include "script_host/cipher/shipped_files.h"
#include "startup/download/download_component.h"
#include "startup/files/http_web_request.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/hot_update/version_list.h"
#include "startup/launch/check_version.h"
#include "startup/launch/launch.h"

namespace tarn {
namespace {

// By key, the path below the game root.
constexpr std::pair<const char*, const char*> kNamedRoots[] = {
    {"World", "World"},
    {"Ships", "World/Ships"},
    {"Architecture", "World/Architecture"},
    {"Guides", "World/Guides"},
    {"Oceans", "World/Oceans"},
    {"Camera", "Camera"},
    {"BuildRoot", "World/Building"},
    {"UIRoot", "World/BuildUI"},
    {"ModelShow", "World/ModelShow"},
    {"Other", "World/Other"},
    {"OceanUnitChoose", "World/OceanUnitChoose"},
};

std::string ShippedAddress(const std::string& name) {
    const std::string base = ResHotUpdate::LocalStreamingAssetsPath();
    return base + "/" + name + (Contains(base, "http") ? "?" + DateTime::Now().ToString() : "");
}

// A version that the check server does not know yet has a bridge row of its own.
std::string BridgeRowKey() {
    const bool unknown = CheckVersion::Instance() && !CheckVersion::Instance()->isExist;
    const bool checked = unknown && Launch::Instance()->ServerType == Launch::EditorServerType::Test;
    return SDK::SDKInterface::Instance().Version() + (checked ? "_check" : "");
}

}  // namespace

void GameRoot::OnWake() {
    m = this;
    Owner().KeepAcrossLoads();
    mGO = Owner();
    mTF = GetTransform();
    for (const auto& [key, path] : kNamedRoots) {
        const auto root = std::make_shared<GO_TF>();
        root->go = Child(path);
        root->tf = root->go->GetTransform();
        map[key] = root;
    }
    _downLoadComponent = Child("Download").Require<DownLoad::DownLoadComponent>();
}

void GameRoot::ReadShipped(const std::string& name, ActionOf<const Bytes&> parse, Action then) {
    const auto fail = [name](std::string reason) { FailStartup(fmt::format("{}: {}", name, reason)); };
    const auto onArrival = [parse, then, fail](Value body) {
        try {
            const Bytes& bytes = Required(body.GetIf<Bytes>(), "The file's content");
            if (bytes.empty()) throw Error("the file is missing or empty");
            parse(MyTool::Decrypt(bytes));
        } catch (const Error& error) {
            return fail(error.what());
        }
        then();
    };
    _downLoadComponent->RequestUrl(ShippedAddress(name), {this, onArrival}, fail);
}

void GameRoot::GetConfig(ActionOf<std::shared_ptr<ConfigInfo>> callback) {
    const auto parse = [this](const Bytes& text) {
        configInfo = std::make_shared<ConfigInfo>(ConfigInfo::Parse(AsText(text)));
        enableLog_ = configInfo->enableLog;
    };
    ReadShipped("Config.dat", parse, [this, callback] { callback(configInfo); });
}

void GameRoot::GetConfig_Video(Action callback) {
    ReadShipped(
        "Config_Video.dat",
        [this](const Bytes& text) { videoInfoList_streaming = ParseVideoList(AsText(text)); }, callback);
}

void GameRoot::GetVersion(ActionOf<std::shared_ptr<SDK::BridgeInfo>> callback) {
    const auto row = std::make_shared<std::shared_ptr<SDK::BridgeInfo>>();
    const auto findRow = [row](const Bytes& table) {
        const std::string key = BridgeRowKey();
        *row = SDK::Utility::ReadInfo_TXT(table, key);
        if (!*row) throw Error("there is no row for \"{}\"", key);
    };
    ReadShipped("BridgeInfo.dat", findRow, [this, row, callback] {
        Logger::Log(fmt::format("BridgeInfo：{} plat={}", (*row)->ServerUrl, (*row)->ServerPlat));
        try {
            GetConfig_Video([row, callback] { callback(*row); });
        } catch (const std::exception& error) {
            Logger::Log(LogColor::red, fmt::format("======{}", error.what()));
            throw;
        }
    });
}

void GameRoot::GetUrlConfig(Action callback) {
    const std::string url =
        ResHotUpdate::Instance()->ConfigUrl + "Config_Url.json?" + DateTime::Now().ToString();
    const auto onError = [url, callback](std::string error) {
        Log::Error("配置下载失败：{}={}", error, url);
        callback();
    };
    const auto onText = [this, callback](std::string text) {
        TakeLinks(text);
        callback();
    };
    IHttpWebRequest::Request_GetText(url, onError, {this, onText});
}

void GameRoot::TakeLinks(const std::string& text) {
    try {
        const Json entries = Json::Parse(text);
        for (const Json& entry : entries.AsArray()) {
            if (entry.StringOr("name") != App().identifier) continue;
            url_yinsi = entry.StringOr("url_yinsi");
            url_xieyi = entry.StringOr("url_xieyi");
            return;
        }
    } catch (const Error&) {
        Log::Error("Error:Url Config Not Found!");
    }
}

}  // namespace tarn
