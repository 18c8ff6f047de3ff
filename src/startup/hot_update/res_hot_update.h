#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "startup/hot_update/persisted_list.h"
#include "startup/hot_update/res_paths.h"
#include "startup/hot_update/update_panel.h"
#include "startup/hot_update/update_progress.h"

namespace tarn {

class Texture;
struct PackageLocation;
struct TransferOutcome;
namespace SDK {
class BridgeInfo;
}

// Brings the local packages and videos up to date and starts the game. It then stays, disabled, and answers
// questions about resource paths. Its steps are in config_fetch.cpp, update_run.cpp, transfers.cpp and
// game_start.cpp, in that order.
class ResHotUpdate final : public Component {
public:
    enum class DownloadStatus { None, Start, Succeeded, Faield };

    static constexpr bool IsWebGL = false;
    // Followed by a video's name, the key of an int: 1 to play the shipped copy, 0 the downloaded one.
    static constexpr char VideoName[] = "VideoName_";

    ResHotUpdate();

    // Empty before it has woken.
    static Ref<ResHotUpdate> Instance() { return _instance; }

    // None of these four ends in a slash. The last is the address of the streaming assets on this platform.
    static std::string PersistentDataPath();
    static std::string Dir_AB() { return PersistentDataPath() + "/AssetBundles"; }
    static std::string Dir_video() { return PersistentDataPath() + "/VideoAssets"; }
    static std::string LocalStreamingAssetsPath();

    // The content server; empty before the configuration has been read.
    static std::string Url_CDN();
    static std::string ErrorNotice();
    // One of ten tips, changing every two seconds.
    static std::string ShowSpecialDesc();

    // Opens the panel and runs everything up to StartGame.
    void StartHotUpdate();
    // Fetches the four configuration texts, and then runs UpdateRes.
    void GetAllConfig();
    Task UpdateRes();
    // These end once the file is here and verified, however many retries the player has to confirm.
    Task Download_AB(AssetInfo entry);
    Task Download_Video(AssetInfo entry);
    void UpdateProgressUI(double size, double fraction, bool isComplete);
    void ClearCache();
    // Loads the fonts and the resource path table, starts the framework and disables this component.
    void StartGame();

    // From the resource path table: false and empty for a name that it lacks, and before the game starts.
    bool IsNeedUpdate(const std::string& name) const;
    std::string GetResPath(const std::string& name) const;
    // The location rewrite of the asset-package system.
    std::string InternalIdTransformFunc(const PackageLocation& location);
    // Fills a loading screen with three shipped pictures.
    void LoadLocalTexture(SceneObject& panel);

    // The launch copies these four from the configuration.
    bool hotMode = true;
    bool isOnline = false;
    bool isTest = false;
    std::string ConfigUrl;

    int cacheDeleteDay = 15;
    std::function<bool(const std::string&)> IsFileExists;

    std::shared_ptr<SDK::BridgeInfo> bridgeInfo;  // null until the run starts
    std::string url_file, url_video, url_videoConfig;
    std::map<std::string, bool> videoUrl;  // whether to play the shipped copy
    DownloadStatus downloadStatus = DownloadStatus::None;
    ResPathTable resPathDic;
    std::shared_ptr<Texture> tex_logo;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    enum class ConfigText { Folders, Videos, RemotePackages, ShippedPackages, End };
    enum class FileKind { Package, Video };

    Task FetchConfigs();
    std::string AddressOf(ConfigText which) const;
    Task TakeConfig(ConfigText which, std::string text);
    void TakeFolders(const std::string& text);
    Task TakeVideos(AssetList remote);

    Task BringUpToDate(bool& transferred);
    Task Compare(bool rebuildList, PackagePlan& plan);

    Task CopyPackages(PackagePlan& plan);
    Task DownloadAll(AssetList packages);
    Task Download(AssetInfo entry, FileKind kind);
    // `outcome` is filled in as the transfer goes.
    void StartTransfer(const AssetInfo& entry, FileKind kind, std::shared_ptr<TransferOutcome> outcome);

    Task EnterGame();

    static inline Ref<ResHotUpdate> _instance;

    AssetList resDic_remote;  // in the file's order
    std::vector<std::string> resList_remote;
    AssetMap resDic_streaming;
    AssetList needDownloadList_videoInfo;
    bool hasUpdate = false;  // the compare has run
    bool isCheck = false;    // a check run, which shows no bar

    PersistedList persisted_;
    UpdateProgress progress_;
    UpdatePanel panel_;
};

// An empty component that scenes may carry.
class LoginHelper final : public Component {
public:
    static std::string GetGlobalConfigUrl() { return {}; }
};

}  // namespace tarn
