/*
 * Wakes, starts and ends the hot update, and gives the paths and texts it works with. Waking
 * publishes the instance and makes the two download folders; StartHotUpdate then waits for the
 * version row before it opens the panel and asks for the configuration. Progress reports go
 * through progress_, which turns them into a fraction, to panel_.
 */
#include "startup/hot_update/res_hot_update.h"

#include "engine/base/application.h"
#include "engine/base/time.h"
#include "platform/wx_tool.h"
#include "startup/hot_update/cache_cleanup.h"
#include "startup/hot_update/startup_text.h"
#include "startup/launch/game_root.h"

namespace tarn {

ResHotUpdate::ResHotUpdate() : IsFileExists(WXTool::WX_Exists) {}

std::string ResHotUpdate::PersistentDataPath() {
    return App().persistentDataPath;
}

std::string ResHotUpdate::LocalStreamingAssetsPath() {
    switch (App().platform) {
        case Platform::IPhone:
            return "file://" + App().dataPath + "/Raw";
        case Platform::Android:
            return "jar:file://" + App().dataPath + "!/assets";
        case Platform::Web:
            return App().StreamingAssetsPath();
        default:
            return "file://" + App().StreamingAssetsPath();
    }
}

std::string ResHotUpdate::Url_CDN() {
    const Ref<GameRoot> root = GameRoot::Instance();
    return root && root->configInfo ? root->configInfo->configUrl : "";
}

std::string ResHotUpdate::ErrorNotice() {
    return TextOf(StartupText::DownloadFailed);
}

std::string ResHotUpdate::ShowSpecialDesc() {
    // Whole seconds of a 20-second cycle, halved, give 0 to 9: at 47.5 the remainder 7.5 becomes
    // 7, then 3, so id 9 is shown.
    const int tip = static_cast<int>(std::fmod(Time::UnscaledNow(), 20)) / 2;
    return MyTool::GetLanguageByID(static_cast<int>(StartupText::FirstTip) + tip);
}

void ResHotUpdate::OnWake() {
    _instance = this;
    WXTool::WX_CreateDir(Dir_AB());
    WXTool::WX_CreateDir(Dir_video());
}

// Records how far the unfinished downloads have come, for the next start.
void ResHotUpdate::OnDestroy() {
    // Before the compare has run the map may be empty, and writing it would wipe the counts in the
    // file.
    if (!hotMode || !hasUpdate) return;
    // Catches what is thrown while the save is being started; a later failure of the write is
    // reported by its own callback.
    try {
        persisted_.RefreshPersistRes(resDic_remote);
    } catch (const Error& error) {
        Log::Warning("The list of local packages will be rebuilt: {}", error.what());
    }
}

void ResHotUpdate::StartHotUpdate() {
    GameRoot::Instance()->GetVersion({this, [this](std::shared_ptr<SDK::BridgeInfo> row) {
                                          bridgeInfo = std::move(row);
                                          panel_.Open();
                                          GetAllConfig();
                                      }});
}

void ResHotUpdate::UpdateProgressUI(double size, double fraction, bool isComplete) {
    // Advance comes first, since the fraction and the figures are read from what it updates.
    progress_.Advance(size, fraction, isComplete, Time::UnscaledNow());
    panel_.SetFraction(progress_.Fraction());
    panel_.SetDescription(isCheck ? TextOf(StartupText::Preparing) : ShowSpecialDesc());
    if (!isCheck) panel_.SetFigures(progress_);
}

void ResHotUpdate::ClearCache() {
    CleanCacheWhenDue(Dir_AB(), resList_remote, cacheDeleteDay, DateTime::Now());
}

}  // namespace tarn
