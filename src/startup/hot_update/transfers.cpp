// The hot update's copies and downloads, one file at a time.

#include "core/log/logger.h"
#include "engine/base/job.h"
#include "engine/base/time.h"
#include "engine/web/web_request.h"
#include "platform/wx_tool.h"
#include "startup/download/download_file.h"
#include "startup/download/partial_file.h"
#include "startup/files/file_utils.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/notices.h"
#include "startup/hot_update/res_hot_update.h"

namespace tarn {
namespace {

using DownLoad::DownLoadFile;
using DownLoad::PartialFileName;

auto StartHashing(std::shared_ptr<const Bytes> content) {
    return RunJob([content] { return FileUtils::FileMD5(*content); });
}

auto StartHashing(const std::string& path) {
    return RunJob([path] { return FileUtils::FileMD5(path); });
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

Task Store(std::string path, std::shared_ptr<const Bytes> content) {
    return WriteUntilDone(path, [path, content] {
        WXTool::WX_CreateDir(FolderOf(path));
        WXTool::WX_WriteFile(path, *content);
    });
}

Task Discard(std::string path) {
    return WriteUntilDone(path, [path] { WXTool::WX_Delete(path); });
}

// The bytes that a partial file holds. One that is too long to be a part is of no use.
std::int64_t UsableBytes(const std::string& target, const AssetInfo& entry) {
    const std::int64_t present = FileSize(PartialFileName(target));
    return present < entry.size ? present : 0;
}

}  // namespace

Task ResHotUpdate::CopyPackages(PackagePlan& plan) {
    panel_.ShowBar(!isCheck);
    panel_.SetDescription(TextOf(StartupText::Preparing));
    double total = 0;
    for (const AssetInfo& entry : plan.copies) total += entry.size;
    progress_.Begin(total);
    Logger::Log(LogColor::red, fmt::format("复制=0M / {:.2f}M", ToMiB(total)));
    const double started = Time::Real();

    for (const AssetInfo& entry : plan.copies) {
        const auto request =
            WebRequest::Get(LocalStreamingAssetsPath() + "/AssetBundles/" + entry.name)->Send();
        do {
            co_await EndOfFrame();
            panel_.SetFraction(progress_.Fraction(request->Progress() * entry.size));
        } while (!request->IsDone());
        progress_.alreadyDownloadSize += entry.size;

        const auto content = std::make_shared<const Bytes>(request->TakeBody());
        const auto digest = StartHashing(content);
        co_await digest;
        if (request->Succeeded() && digest->Result() == entry.md5) {
            Task storing = Store(Dir_AB() + "/" + entry.name, content);
            co_await std::move(storing);
        } else {
            const std::string fault = request->Succeeded() ? "wrong MD5" : request->ErrorText();
            Log::Error("The shipped {} is unusable ({}) and will be downloaded", entry.name, fault);
            persisted_.SetPresent(entry.name, 0);
            plan.downloads.push_back(entry);
        }
    }
    Logger::Log(LogColor::red, fmt::format("AB包复制结束 时间={:.0f}", (Time::Real() - started) * 1000));
}

Task ResHotUpdate::DownloadAll(AssetList packages) {
    panel_.ShowBar(!isCheck);
    double remaining = 0;
    for (const AssetInfo& entry : packages) {
        const std::int64_t present = persisted_.Present(entry.name);
        remaining += present < entry.size ? entry.size - present : entry.size;
    }
    for (const AssetInfo& entry : needDownloadList_videoInfo) {
        remaining += entry.size - UsableBytes(Dir_video() + "/" + entry.name, entry);
    }
    progress_.Begin(remaining, WXTool::Prefs_Get_Float(lastTotalSize));
    WXTool::Prefs_Set_Float(lastTotalSize, static_cast<float>(progress_.totalSize));
    Logger::Log(LogColor::red,
                fmt::format("下载={:.2f}M + {:.2f}M = {:.2f}M", ToMiB(progress_.alreadyDownloadSize),
                            ToMiB(remaining), ToMiB(progress_.totalSize)));

    for (const AssetInfo& entry : packages) co_await Download_AB(entry);
    for (const AssetInfo& entry : needDownloadList_videoInfo) co_await Download_Video(entry);
}

Task ResHotUpdate::Download_AB(AssetInfo entry) {
    return Download(std::move(entry), FileKind::Package);
}

Task ResHotUpdate::Download_Video(AssetInfo entry) {
    return Download(std::move(entry), FileKind::Video);
}

Task ResHotUpdate::Download(AssetInfo entry, FileKind kind) {
    const bool isPackage = kind == FileKind::Package;
    const std::string target = (isPackage ? Dir_AB() : Dir_video()) + "/" + entry.name;
    const std::string partial = PartialFileName(target);
    downloadStatus = DownloadStatus::Start;
    if (FileSize(partial) > UsableBytes(target, entry)) co_await Discard(partial);

    for (;;) {
        const double present = UsableBytes(target, entry);
        progress_.BeginFile(present > 0 ? present / entry.size : 0, Time::UnscaledNow());
        const auto error = std::make_shared<std::string>();
        const Wait transfer = StartTransfer(entry, kind, error);
        co_await transfer;

        if (error->empty()) {
            const auto digest = StartHashing(target);
            co_await digest;
            if (digest->Result() == entry.md5) break;
            Log::Error((isPackage ? "本地文件异常_Download=" : "本地文件异常_video=") + entry.name);
            co_await AwaitNotice(StartupText::DownloadFailed);
            co_await Discard(target);
        } else {
            Log::Error("下载失败={}={}", entry.name, *error);
            co_await AwaitFileNotice(*error);
            DownLoadFile::Instance().StopDownLoad();
            co_await Discard(partial);
        }
        // The next attempt starts from nothing, so the bar gives this one's bytes back.
        if (isPackage) persisted_.SetPresent(entry.name, 0);
        UpdateProgressUI(entry.size, 0, false);
    }
    if (isPackage) persisted_.resDic_persistent[entry.name] = entry;
    downloadStatus = DownloadStatus::Succeeded;
}

// The wait is over when the file is whole, or `error` says why it is not.
Wait ResHotUpdate::StartTransfer(const AssetInfo& entry, FileKind kind, std::shared_ptr<std::string> error) {
    const bool isPackage = kind == FileKind::Package;
    const auto whole = std::make_shared<bool>(false);
    const auto onProgress = [this, entry, isPackage, whole](float size, float fraction) {
        *whole = fraction == 1;
        // Until the server has named a size, a report says nothing about the bytes that are here already.
        const double reached = size > 0 || *whole ? fraction : progress_.downloadPercent;
        if (isPackage) persisted_.SetPresent(entry.name, std::llround(entry.size * reached));
        UpdateProgressUI(entry.size, reached, false);
    };
    try {
        DownLoadFile::Instance().DownLoadRes(
            (isPackage ? url_file : url_video) + entry.name,
            FolderOf((isPackage ? Dir_AB() : Dir_video()) + "/" + entry.name), {this, onProgress},
            [error](std::string text) { *error = text; });
    } catch (const std::exception& failure) {
        *error = failure.what();
    }
    return Until([whole, error] { return *whole || !error->empty(); });
}

}  // namespace tarn
