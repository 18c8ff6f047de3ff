// The hot update's run, from the catalogue to the closing bar.

#include "core/log/logger.h"
#include "engine/assets/asset_packages.h"
#include "engine/base/save_queue.h"
#include "platform/wx_tool.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/notices.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/hot_update/saving.h"
#include "startup/launch/check_version.h"
#include "startup/my_tool/posts.h"

namespace tarn {
namespace {

constexpr float kClosingBarSeconds = 2;

// When the server's catalogue cannot be had, the game goes on with the local one.
Task UpdateCatalog(bool& knownUnchanged) {
    const auto initialization = AssetPackages::Initialize();
    co_await initialization;
    const auto check = AssetPackages::CheckCatalogs();
    co_await check;
    Logger::Log(LogColor::red,
                fmt::format("Catalog检查更新：{}  {}", check->Succeeded() ? "Succeeded" : "Failed",
                            check->answer.size()));
    if (!check->Succeeded()) Log::Warning("The catalogue could not be checked: {}", check->ErrorText());
    // A failed check leaves this false even when its answer is empty, so that Compare then makes
    // the list anew. It is set before the return below, which both cases can take.
    knownUnchanged = check->Succeeded() && check->answer.empty();
    if (check->answer.empty()) co_return;

    const auto update = AssetPackages::UpdateCatalogs(check->answer);
    co_await update;
    Logger::Log(LogColor::red, fmt::format("Catalog更新数量：{}", update->answer.size()));
    if (!update->Succeeded()) Log::Warning("The catalogue could not be updated: {}", update->ErrorText());
}

}  // namespace

// Every normal path ends in StartGame; without hotMode the comparison and the transfers are
// skipped altogether.
Task ResHotUpdate::UpdateRes() {
    downloadStatus = DownloadStatus::None;
    bool transferred = false;
    if (hotMode) co_await BringUpToDate(transferred);

    panel_.SetDescription(TextOf(StartupText::Done));
    panel_.ClearFigures();
    // After a copy or a download there is no closing animation. Otherwise FillBar shows the bar
    // again, which BringUpToDate has hidden.
    if (!isCheck && !transferred) co_await panel_.FillBar(kClosingBarSeconds);
    StartGame();
}

Task ResHotUpdate::BringUpToDate(bool& transferred) {
    MyTool::SendActionPointOption(SDK::OptionType::Download_Start);
    // True only when there is a CheckVersion instance and its isExist is false. UpdateRes reads it
    // later to decide on the closing bar.
    isCheck = CheckVersion::Instance() && !CheckVersion::Instance()->isExist;
    hasUpdate = false;

    bool catalogUnchanged = false;
    co_await UpdateCatalog(catalogUnchanged);
    PackagePlan plan;
    // An unchanged catalogue lets Compare keep the list on disk, provided that it is intact.
    co_await Compare(!catalogUnchanged, plan);

    if (!plan.copies.empty()) {
        transferred = true;
        co_await CopyPackages(plan);
    }
    // Videos are listed outside the plan, so they alone can call for a download while the plan's
    // own list is empty. The copies above have been awaited by now, so the two kinds of transfer
    // do not overlap.
    if (!plan.downloads.empty() || !needDownloadList_videoInfo.empty()) {
        transferred = true;
        co_await DownloadAll(plan.downloads);
        UpdateProgressUI(0, 1, true);
        co_await Seconds(0.5);
        // The game does not start before the total is forgotten on disk, so that a kill in it leaves none.
        if (const std::shared_ptr<FileSave> forgotten = ForgetLastTotalSize()) co_await forgotten;
    }

    panel_.ShowBar(false);
    ClearCache();
    MyTool::SendActionPointOption(SDK::OptionType::Download_End);
    co_await NextFrame();
}

Task ResHotUpdate::Compare(bool rebuildList, PackagePlan& plan) {
    const std::string listPath = PersistedList::persistFilePath();
    const auto rebuild = [this] { return PersistedList::CreatePersistRes(resDic_remote); };
    // An intact list is still rewritten when the caller asks for it, and a damaged one even when
    // the catalogue is unchanged.
    if (rebuildList || !PersistedList::IsIntact()) {
        Task writing = SaveUntilDone(listPath, rebuild);
        co_await std::move(writing);
    }
    // Its digest may match and its text still not be read, as when an older edition wrote it. What it
    // would have said, the compare finds out from the files themselves.
    bool unreadable = false;
    try {
        persisted_.ReadPersistRes(resDic_remote);
    } catch (const Error& damaged) {
        Log::Warning("The list of the packages present cannot be read, and is made anew: {}", damaged.what());
        // A catch handler cannot contain co_await, so it only sets this flag, and the list is
        // rewritten after the handler has ended.
        unreadable = true;
    }
    if (unreadable) {
        Task writing = SaveUntilDone(listPath, rebuild);
        co_await std::move(writing);
        // This second read stands outside the try: an Error from the list just written is not
        // caught here.
        persisted_.ReadPersistRes(resDic_remote);
    }

    AssetList local;
    Task scan = ScanFolder(Dir_AB(), "", local);
    co_await std::move(scan);
    // Four views meet here: what the server lists, what the streaming list names, what the folder
    // scan found and what the persisted list says. The scan and the list must both be complete
    // before this point.
    plan = ComparePackages(resDic_remote, resDic_streaming, ByName(local), persisted_.resDic_persistent);

    for (const std::string& name : plan.damaged) {
        const std::string path = Dir_AB() + "/" + name;
        // The damaged files are gone before Compare returns, and so before BringUpToDate copies or
        // downloads anything. The lambda holds its own copy of the path.
        Task deleting = WriteUntilDone(path, [path] { WXTool::WX_Delete(path); });
        co_await std::move(deleting);
        Log::Error("本地文件异常_Compare=" + name);
    }
    // Set once the comparison is through, even if the plan is empty; BringUpToDate cleared it
    // beforehand.
    hasUpdate = true;
    Logger::Log(LogColor::red, fmt::format("文件比较：Move={} Download={} Video={}", plan.copies.size(),
                                           plan.downloads.size(), needDownloadList_videoInfo.size()));
}

}  // namespace tarn
