// The hot update's first step: the four texts that say what there should be.

#include "core/log/logger.h"
#include "core/ui/startup_failure.h"
#include "engine/assets/asset_packages.h"
#include "engine/base/date_time.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "platform/bridge/bridge_info.h"
#include "platform/sdk/sdk_interface.h"
#include "platform/wx_tool.h"
#include "startup/files/http_web_request.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/notices.h"
#include "startup/hot_update/remote_config.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/hot_update/version_list.h"
#include "startup/launch/game_root.h"
#include "startup/launch/launch_tools.h"
#include "startup/my_tool/posts.h"
#include "startup/my_tool/state.h"

namespace tarn {
namespace {

// Both are empty until a callback has run. Being optional, an empty text still counts as an
// answer.
struct TextReply {
    std::optional<std::string> text, error;
};

// The callbacks and the condition each hold the reply, so it lives as long as any of them may
// still use it.
Wait FetchText(const std::string& url, std::shared_ptr<TextReply> reply) {
    IHttpWebRequest::Request_GetText(
        url, [reply](std::string error) { reply->error = std::move(error); },
        [reply](std::string text) { reply->text = std::move(text); });
    return Until([reply] { return reply->text || reply->error; });
}

// Action points and error reports carry this text. Once the script knows the player it stores a better one.
void StoreReportText(const SDK::BridgeInfo& bridge) {
    // A text that is there already is left alone, whoever stored it.
    if (WXTool::Prefs_HasKey("OtherInfo_Hot")) return;
    WXTool::Prefs_Set_String(
        "OtherInfo_Hot",
        fmt::format("\nLord:未知\nChannel:{}\nServer:未知\nVersion:App v{}  Res v{}\nLanguage:{}",
                    bridge.Plat, SDK::SDKInterface::Instance().GetAPPVersion(), MyTool::State().version_res,
                    WXTool::Prefs_Get_String("SystemLanguage")));
}

}  // namespace

// Without hotMode no text is fetched and the update step starts at once.
void ResHotUpdate::GetAllConfig() {
    StartTask(hotMode ? FetchConfigs() : UpdateRes());
}

// Takes the texts one by one in the order of ConfigText's values. The folders come first, because
// AddressOf builds the next addresses from what they say. The index moves on only when a text has
// been taken, so a failure repeats the same text after the player's notice, except for the shipped
// list, where it ends the start-up.
Task ResHotUpdate::FetchConfigs() {
    for (auto curConfigIndex = ConfigText::Folders; curConfigIndex != ConfigText::End;) {
        // Sent for each attempt, so a repeated fetch is reported again.
        MyTool::SendActionPointOption(SDK::OptionType::GetConfig);
        const std::string url = AddressOf(curConfigIndex);
        Logger::Log(LogColor::red, "配置下载：" + url);
        const auto reply = std::make_shared<TextReply>();
        const Wait arrival = FetchText(url, reply);
        co_await arrival;

        std::string error = reply->error.value_or("");
        // An application without a shipped list is no fault: the 404 is passed on as an empty
        // text.
        const bool shipsNothing =
            curConfigIndex == ConfigText::ShippedPackages && Contains(error, "404 Not Found");
        if (reply->text || shipsNothing) {
            try {
                Task taking = TakeConfig(curConfigIndex, reply->text.value_or(""));
                co_await std::move(taking);
                // The step by one relies on ConfigText's values following each other without a gap
                // up to End.
                curConfigIndex = static_cast<ConfigText>(static_cast<int>(curConfigIndex) + 1);
                continue;
            } catch (const Error& malformed) {
                // A text that arrived but cannot be parsed is handled from here on like a failed
                // transfer. Other exception types are not caught here.
                error = malformed.what();
            }
        }
        if (curConfigIndex == ConfigText::ShippedPackages) {
            // It is the application's own, so fetching it again would meet the same fault.
            FailStartup(Contains(error, kShippedListFile) ? error : fmt::format("{}: {}", url, error));
            co_return;
        }
        Log::Error("配置下载失败：{}={}", error, url);
        co_await AwaitNotice(StartupText::NetworkError);
    }
    co_await UpdateRes();
}

// The addresses of the videos and the remote packages are valid only after TakeFolders has run.
std::string ResHotUpdate::AddressOf(ConfigText which) const {
    switch (which) {
        case ConfigText::Folders:
            // The time makes the address a new one, so a cache that goes by the address does not
            // answer with an older text.
            return ConfigUrl + "Config.json?" + DateTime::Now().ToString();
        case ConfigText::Videos:
            return url_videoConfig;
        case ConfigText::RemotePackages:
            return url_file + kRemoteListFile;
        default:
            return LocalStreamingAssetsPath() + "/AssetBundles/" + kShippedListFile;
    }
}

// Stores one parsed text in the members that the later steps read. Errors from the parsers pass
// through the awaited task to the catch in FetchConfigs.
Task ResHotUpdate::TakeConfig(ConfigText which, std::string text) {
    if (which == ConfigText::Folders) {
        TakeFolders(text);
    } else if (which == ConfigText::Videos) {
        Task taking = TakeVideos(ParseVideoList(text, kRemoteVideoListFile));
        co_await std::move(taking);
    } else if (which == ConfigText::RemotePackages) {
        resDic_remote = ParseVersionList(text, kRemoteListFile);
        // Rebuilt from empty, so that taking the list a second time does not double the names.
        // InternalIdTransformFunc hands these names on to ABPath.
        resList_remote.clear();
        for (const AssetInfo& package : resDic_remote) resList_remote.push_back(package.name);
    } else {
        // Keyed by name because ComparePackages looks shipped packages up that way.
        resDic_streaming = ByName(ParseVersionList(text, kShippedListFile));
    }
}

void ResHotUpdate::TakeFolders(const std::string& text) {
    // Parsed before anything is assigned, so a text that throws here leaves the addresses as they
    // were.
    const RemoteConfig config = RemoteConfig::Parse(text, ConfigUrl, isTest);
    url_file = config.url_file;
    url_video = config.url_video;
    url_videoConfig = url_video + kRemoteVideoListFile;
    MyTool::State().version_res = config.version_res;

    const SDK::BridgeInfo& bridge = Required(bridgeInfo, "bridgeInfo");
    if (auto* tools = Provided<LaunchTools>()) tools->StartErrorReports(config.robot_need, bridge.ServerUrl);
    // Comes after version_res is set, since the stored text contains it.
    StoreReportText(bridge);
    // Set after url_file, which the rewrite function reads at each call.
    AssetPackages::SetLocationRewrite({this, &ResHotUpdate::InternalIdTransformFunc});
    Logger::Log(LogColor::red, fmt::format("信息：\n{}\n{}", url_file, url_videoConfig));
}

Task ResHotUpdate::TakeVideos(AssetList remote) {
    AssetList local;
    // The scan fills `local` through a reference, so it must have ended before the comparison
    // takes the list.
    Task scan = ScanFolder(Dir_video(), ".mp4", local);
    co_await std::move(scan);

    VideoPlan plan = CompareVideos(remote, GameRoot::Instance()->videoInfoList_streaming, std::move(local));
    // merge does not overwrite: a name that is already in videoUrl keeps its earlier value.
    videoUrl.merge(plan.playShipped);
    needDownloadList_videoInfo = std::move(plan.downloads);
    for (const AssetInfo& video : needDownloadList_videoInfo) {
        Logger::Log(fmt::format("视频更新：{}={}={}", video.name, video.md5, video.size));
    }
    // Persists the choice for each video under its own key: true for the shipped one, false
    // otherwise.
    for (const auto& [name, playShipped] : videoUrl) WXTool::Prefs_Set_Int(VideoName + name, playShipped);
}

}  // namespace tarn
